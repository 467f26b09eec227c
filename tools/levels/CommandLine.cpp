/*
 * Turns the argument list into one command call: Run takes the first argument as the command name,
 * checks the rest and passes on the exit status the command returns. Wrong arguments go through
 * BadUsage, which prints the reason and the usage text to the error stream. The usage text is
 * built at run time, since its table of bands comes from the rules' own list.
 */
#include "CommandLine.h"

#include <sstream>

#include "CheckCommand.h"
#include "GenerateCommand.h"
#include "LevelFolder.h"
#include "Rules/Difficulty.h"
#include "SolveCommand.h"

namespace levels {
namespace {

constexpr int kBadUsage = 2;

int BadUsage(std::ostream& err, const std::string& reason) {
  err << "inlay-levels: " << reason << "\n\n" << CommandLine::Usage();
  return kBadUsage;
}

std::string WaysText(const rules::Difficulty& band) {
  // UINT64_MAX as the upper end stands for no limit and must be caught before the plain range: 5
  // and 20 give "5 to 20", 5 and UINT64_MAX give "5 or more", 5 and 5 just "5".
  if (band.fewestWays == band.mostWays) return std::to_string(band.fewestWays);
  if (band.mostWays == UINT64_MAX) return std::to_string(band.fewestWays) + " or more";
  return std::to_string(band.fewestWays) + " to " + std::to_string(band.mostWays);
}

}  // namespace

std::string CommandLine::Usage() {
  std::ostringstream text;
  text << "Usage:\n"
          "  inlay-levels check [FOLDER]\n"
          "      Checks every level file N.csv of FOLDER (default: the game's assets) and prints\n"
          "      the number of ways to fill each level's free area with the eight pieces.\n"
          "  inlay-levels solve FILE\n"
          "      Draws one way to fill the level's free area and prints the number of ways.\n"
          "  inlay-levels generate --seed N --difficulty BAND [--count K] [--out FOLDER]\n"
          "                        [--start N] [--tutorial]\n"
          "      Writes K new levels (default 1) to FOLDER (default: here), numbered from N\n"
          "      (default: after the folder's last level, or 2), never over an existing file.\n"
          "      --tutorial makes level 1: the tutorial's piece last, turned at slot 4,5.\n"
          "\n"
          "Difficulty bands, by the number of ways to fill the free area:\n";
  // Names are padded to 8 columns so the counts line up: a name of 4 letters gets 4 spaces. A name
  // must not be longer than 8 characters, as the unsigned subtraction would wrap.
  for (const rules::Difficulty& band : rules::Difficulty::Bands()) text << "  " << band.name << std::string(8 - band.name.size(), ' ') << WaysText(band) << "\n";
  text << "\nLevels use the catalogue FOLDER/Data/ItemDatabase.csv, else the game's own.\n"
          "Exit status: 0 all well, 1 problems found, 2 bad usage.\n";
  return text.str();
}

int CommandLine::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return BadUsage(err, "no command");
  const std::string& command = args.front();
  // Relies on the empty check above: front() and begin() + 1 are undefined on an empty vector.
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "help" || command == "--help" || command == "-h") {
    // Help that was asked for goes to the normal output with status 0, unlike the same text after
    // a mistake.
    out << Usage();
    return 0;
  }
  if (command == "check") {
    if (rest.size() > 1) return BadUsage(err, "check takes one folder");
    return CheckCommand::Run(rest.empty() ? LevelFolder::BundledAssets() : std::filesystem::path(rest.front()), out, err);
  }
  if (command == "solve") {
    if (rest.size() != 1) return BadUsage(err, "solve takes one level file");
    return SolveCommand::Run(rest.front(), out, err);
  }
  if (command == "generate") {
    std::string error;
    const std::optional<GenerateOptions> options = GenerateOptions::Parse(rest, error);
    if (!options) return BadUsage(err, error);
    return GenerateCommand::Run(*options, out, err);
  }
  return BadUsage(err, "unknown command " + command);
}

}  // namespace levels

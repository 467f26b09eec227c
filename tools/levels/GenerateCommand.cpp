/*
 * Parse turns the arguments into GenerateOptions and refuses them without a seed and a difficulty,
 * which is why Run can dereference the difficulty pointer. Run settles the catalogue, the range of
 * level numbers and the free file names before it generates anything, so no level is written when
 * one of these fails. The layouts already in the folder are then collected and handed to the
 * generator with each request. Levels are written one at a time, so a failure midway keeps the
 * files written before it.
 */
#include "GenerateCommand.h"

#include <charconv>
#include <limits>
#include <set>

#include "LevelFolder.h"
#include "Rules/Generator.h"
#include "Rules/LevelPuzzle.h"
#include "Rules/LevelRules.h"
#include "TextFile.h"

namespace levels {
namespace {

template <typename Number>
bool ParseNumber(const std::string& text, Number least, Number& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12x" parses as 12 but fails the
  // stop == end test. A number too large for the type comes back as an error, and so does an empty
  // text.
  return error == std::errc() && stop == end && value >= least;
}

// The layouts already in the folder, so that new levels do not repeat them.
std::set<uint64_t> LayoutsOf(const std::vector<LevelEntry>& entries, const rules::Catalogue& catalogue) {
  std::set<uint64_t> layouts;
  for (const LevelEntry& entry : entries) {
    // The problems go into a list that is not looked at again, so a broken level in the folder
    // does not stop new ones from being made.
    rules::ProblemList ignored(entry.path.string());
    const rules::LevelFile level = rules::LevelFile::Read(TextFile::Read(entry.path), catalogue, rules::kBoardSize, ignored);
    // A broken file may yield fewer or more obstacles than a level has; only a full set gives a
    // layout worth comparing.
    if (level.Obstacles().size() == static_cast<size_t>(rules::kObstacleCount)) layouts.insert(rules::LevelPuzzle::LayoutKey(level.Obstacles()));
  }
  return layouts;
}

}  // namespace

std::optional<GenerateOptions> GenerateOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  GenerateOptions options;
  // Kept apart from the seed itself because 0 is a valid seed and also the default.
  bool hasSeed = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    // The one option without a value, so it is handled before the test that another argument
    // follows.
    if (name == "--tutorial") {
      options.tutorial = true;
      continue;
    }
    if (i + 1 == args.size()) {
      error = name.starts_with("--") ? name + " needs a value" : "unexpected argument " + name;
      return std::nullopt;
    }
    // Steps onto the value, so that the loop's own ++i moves on to the next option name.
    const std::string& value = args[++i];
    int32_t start = 0;
    bool valid = true;
    if (name == "--seed") {
      valid = hasSeed = ParseNumber<uint64_t>(value, 0, options.seed);
    } else if (name == "--difficulty") {
      options.difficulty = rules::Difficulty::Find(value);
      valid = options.difficulty != nullptr;
    } else if (name == "--count") {
      valid = ParseNumber<int32_t>(value, 1, options.count);
    } else if (name == "--out") {
      options.folder = value;
    } else if (name == "--start") {
      valid = ParseNumber<int32_t>(value, 1, start);
      options.start = start;
    } else {
      error = "unknown option " + name;
      return std::nullopt;
    }
    if (!valid) {
      error = "bad value for " + name + ": " + value;
      return std::nullopt;
    }
  }
  if (!hasSeed || options.difficulty == nullptr) {
    error = "generate needs --seed and --difficulty";
    return std::nullopt;
  }
  return options;
}

int GenerateCommand::Run(const GenerateOptions& options, std::ostream& out, std::ostream& err) {
  std::error_code error;
  std::filesystem::create_directories(options.folder, error);
  if (error) {
    err << options.folder.string() << ": cannot create the folder: " << error.message() << "\n";
    return 1;
  }
  const FolderCatalogue catalogue = LevelFolder::ReadCatalogue(options.folder);
  for (const std::string& line : catalogue.problems.Lines()) err << line << "\n";
  if (!catalogue.problems.Empty()) return 1;

  const std::vector<LevelEntry> existing = LevelFolder::List(options.folder);
  // Level 1 is the tutorial's, so other levels start at 2.
  const int64_t after = options.tutorial ? rules::kTutorialLevel
                        : existing.empty() ? rules::kTutorialLevel + 1
                                           : int64_t{existing.back().number} + 1;
  const int64_t start = options.start ? int64_t{*options.start} : after;
  // Summed in 64 bits so that it cannot overflow: start 2147483647 with count 1 ends at
  // 2147483648, whose last level still fits an int32_t, while count 2 is refused below.
  const int64_t end = start + options.count;
  if (end - 1 > std::numeric_limits<int32_t>::max()) {
    err << "level numbers past " << std::numeric_limits<int32_t>::max() << " cannot be played\n";
    return 1;
  }
  // Every name is tested before the first level is written, so a clash at the last number does not
  // leave half a batch behind.
  for (int64_t number = start; number < end; ++number) {
    const std::filesystem::path path = options.folder / (std::to_string(number) + ".csv");
    if (std::filesystem::exists(path, error)) {
      err << path.string() << " exists already; choose another --start or folder\n";
      return 1;
    }
  }

  std::set<uint64_t> usedLayouts = LayoutsOf(existing, catalogue.catalogue);
  rules::Generator generator(catalogue.catalogue, options.seed);
  for (int64_t number = start; number < end; ++number) {
    const std::optional<rules::GeneratedLevel> level = generator.Next(*options.difficulty, options.tutorial, usedLayouts);
    if (!level) {
      err << "no new " << options.difficulty->name << " level found in " << rules::Generator::kMaxTries << " layouts\n";
      return 1;
    }
    const std::string name = std::to_string(number) + ".csv";
    std::string writeError;
    // The file name uses the same number and folder as the test above, which is what keeps
    // existing levels from being overwritten.
    if (!TextFile::Write(options.folder / name, rules::LevelFile::Write(level->blocks), writeError)) {
      err << writeError << "\n";
      return 1;
    }
    out << "wrote " << name << ": " << level->ways << (level->ways == 1 ? " way\n" : " ways\n");
  }
  return 0;
}

}  // namespace levels

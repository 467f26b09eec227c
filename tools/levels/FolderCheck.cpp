/*
 * Works in stages that each need the one before: the folder, its catalogue, then the level files
 * by rising number. A missing folder or a faulty catalogue ends the run early, while a fault in
 * one level only adds lines to the report. Each level collects problems in a list of its own,
 * appended once that level is done, which keeps the report in file order.
 */
#include "FolderCheck.h"

#include <map>

#include "Rules/LevelCheck.h"
#include "LevelFolder.h"
#include "Rules/LevelPuzzle.h"
#include "Rules/LevelRules.h"
#include "TextFile.h"

namespace levels {
namespace {

void Append(std::vector<std::string>& lines, const rules::ProblemList& problems) {
  for (std::string& line : problems.Lines()) lines.push_back(std::move(line));
}

std::string FileName(int32_t number) { return std::to_string(number) + ".csv"; }

}  // namespace

FolderReport FolderCheck::Run(const std::filesystem::path& folder) {
  FolderReport report;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    report.problems.push_back(folder.string() + ": no such folder");
    return report;
  }
  const FolderCatalogue catalogue = LevelFolder::ReadCatalogue(folder);
  Append(report.problems, catalogue.problems);
  // Levels are read against the catalogue, so none is read with a faulty one and the report lists
  // no levels.
  if (!catalogue.problems.Empty()) return report;

  const std::vector<LevelEntry> entries = LevelFolder::List(folder);
  if (entries.empty()) report.problems.push_back(folder.string() + ": no level files (1.csv, 2.csv, ...)");
  const rules::LevelCheck check(catalogue.catalogue);
  std::map<uint64_t, int32_t> levelOfLayout;
  for (size_t i = 0; i < entries.size(); ++i) {
    const LevelEntry& entry = entries[i];
    // The entries are sorted, so comparing neighbours finds the gaps: 3 followed by 5 reports no
    // level file between 3.csv and 5.csv.
    if (i > 0 && entry.number != entries[i - 1].number + 1) {
      report.problems.push_back(folder.string() + ": no level file between " + FileName(entries[i - 1].number) + " and " +
                                FileName(entry.number));
    }
    rules::ProblemList problems(FileName(entry.number));
    const engine::TextRef text = TextFile::Read(entry.path);
    const rules::LevelFile level = rules::LevelFile::Read(text, catalogue.catalogue, rules::kBoardSize, problems);
    std::optional<uint64_t> ways = check.Check(level, entry.number, problems);
    if (ways) {
      // Only levels that passed the check enter the map. emplace keeps the first holder of a
      // layout, so if 2, 5 and 9 share one, 5 and 9 are both reported against 2.csv.
      const auto [first, isNew] = levelOfLayout.emplace(rules::LevelPuzzle::LayoutKey(level.Obstacles()), entry.number);
      if (!isNew) {
        problems.AddForFile(rules::Fault::SameLayout, "has the obstacle layout of " + FileName(first->second) +
                                                           ", up to a turn or mirror of the board");
        // The level now has a problem, and LevelResult promises no count for such a level.
        ways.reset();
      }
    }
    Append(report.problems, problems);
    report.levels.push_back({entry.number, ways});
  }
  return report;
}

}  // namespace levels

/*
 * Prints what FolderCheck::Run found: problems to the error stream, the table and a summary to the
 * output stream.
 */
#include "CheckCommand.h"

#include <iomanip>

#include "FolderCheck.h"

namespace levels {

int CheckCommand::Run(const std::filesystem::path& folder, std::ostream& out, std::ostream& err) {
  const FolderReport report = FolderCheck::Run(folder);
  for (const std::string& problem : report.problems) err << problem << "\n";
  if (!report.levels.empty()) out << "level   ways\n";
  for (const LevelResult& level : report.levels) {
    out << std::setw(5) << level.number << "  ";
    if (level.ways) {
      out << std::setw(5) << *level.ways << "\n";
    } else {
      // Padded to five characters to line up with the counts.
      out << "  bad\n";
    }
  }
  // Problems can exist without levels: a missing folder gives "0 levels checked: 1 problem" and
  // status 1.
  out << report.levels.size() << " levels checked: ";
  if (report.Passed()) {
    out << "all passed\n";
  } else {
    out << report.problems.size() << (report.problems.size() == 1 ? " problem\n" : " problems\n");
  }
  return report.Passed() ? 0 : 1;
}

}  // namespace levels

/*
 * Scans the collected problems for one that refuses the file, and formats them as text, leaving
 * out the line number when it is 0.
 */
#include "Rules/Problem.h"

#include <algorithm>

namespace rules {

bool ProblemList::Refused() const {
  return std::any_of(items_.begin(), items_.end(), [](const Problem& problem) { return Refuses(problem.fault); });
}

std::vector<std::string> ProblemList::Lines() const {
  std::vector<std::string> lines;
  for (const Problem& problem : items_) {
    std::string where = problem.line > 0 ? "line " + std::to_string(problem.line) + ": " : "";
    lines.push_back(file_ + ": " + where + problem.message);
  }
  return lines;
}

}  // namespace rules

#include "Rules/Problem.h"

namespace rules {

std::vector<std::string> ProblemList::Lines() const {
  std::vector<std::string> lines;
  for (const Problem& problem : items_) {
    std::string where = problem.line > 0 ? "line " + std::to_string(problem.line) + ": " : "";
    lines.push_back(file_ + ": " + where + problem.message);
  }
  return lines;
}

}  // namespace rules

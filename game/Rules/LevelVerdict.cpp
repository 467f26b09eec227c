/*
 * Runs the reader and then the checker over one level text with a shared ProblemList, and
 * condenses the outcome. A refused file returns early with only `refused` set, so the checker sees
 * only levels that can be laid on the board.
 */
#include "Rules/LevelVerdict.h"

#include <algorithm>

#include "Rules/LevelCheck.h"
#include "Rules/LevelRules.h"

namespace rules {

LevelVerdict LevelVerdict::Of(const engine::TextRef& text, const Catalogue& catalogue, int32_t levelNumber,
                              uint64_t waysLimit) {
  LevelVerdict verdict;
  ProblemList problems(std::to_string(levelNumber) + ".csv");
  const LevelFile level = LevelFile::Read(text, catalogue, kBoardSize, problems);
  verdict.refused = problems.Refused();
  if (verdict.refused) return verdict;
  verdict.blockCount = level.rowCount;
  verdict.freeSlots = static_cast<int32_t>(LevelCheck::FreeSlots(level).size());
  // With a limit of 0, a count of 0 would equal it and be marked as capped below.
  waysLimit = std::max<uint64_t>(waysLimit, 1);
  if (const std::optional<uint64_t> ways = LevelCheck(catalogue).Check(level, levelNumber, problems, waysLimit)) {
    verdict.ways = *ways;
    verdict.waysCapped = *ways == waysLimit;
    return verdict;
  }
  // The list keeps the order of adding, so what the reader noted comes before the checker's
  // findings.
  const auto found = std::find_if(problems.Items().begin(), problems.Items().end(),
                                  [](const Problem& problem) { return problem.fault != Fault::NotCovered; });
  if (found == problems.Items().end()) return verdict;
  verdict.finding = *found;
  const auto about = std::find_if(level.blocks.begin(), level.blocks.end(),
                                  [&](const LevelBlock& block) { return block.line == found->line; });
  const int32_t kind = found->fault == Fault::Tutorial ? kTutorialKind
                       : about != level.blocks.end()   ? about->kind
                                                       : -1;
  if (catalogue.Has(kind)) verdict.kindName = catalogue.Kind(kind).typeName;
  return verdict;
}

}  // namespace rules

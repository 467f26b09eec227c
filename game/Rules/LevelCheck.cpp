/*
 * Checks a level in stages and counts the ways to solve it only when no stage has found a problem.
 * Each stage relies on the ones before it: cover and tutorial mean little until the block count
 * and kinds are right. CheckObstacles is a narrower way in, which looks at the obstacles alone and
 * counts nothing.
 */
#include "Rules/LevelCheck.h"

#include <map>
#include <vector>

#include "Rules/LevelPuzzle.h"
#include "Rules/LevelRules.h"

namespace rules {
namespace {

std::string SizeText(IntVector2 size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

// Eight slots are written in full; a ninth turns the rest into an ellipsis, so an almost empty
// board still gives a short message.
std::string SlotList(const std::vector<IntVector2>& slots) {
  constexpr size_t kShown = 8;
  std::string text;
  for (size_t i = 0; i < slots.size() && i < kShown; ++i) {
    text += (i == 0 ? "" : ", ") + slots[i].ToString();
  }
  return slots.size() > kShown ? text + ", ..." : text;
}

// A block may lie either way round: a 2x3 piece also passes as 3x2, but not as 1x6, though the
// area is the same.
bool IsTurnOf(IntVector2 size, IntVector2 catalogueSize) {
  return size == catalogueSize || size == IntVector2(catalogueSize.y, catalogueSize.x);
}

}  // namespace

// The problem list must come in empty but for this level's own reading faults, as anything already
// in it ends the check at once. No value means that problems were found, now or before.
std::optional<uint64_t> LevelCheck::Check(const LevelFile& level, int32_t levelNumber, ProblemList& problems,
                                          uint64_t waysLimit) const {
  // Rows that could not be read shift every later block; checks by position would only add noise.
  if (!problems.Empty()) return std::nullopt;
  if (level.rowCount != kBlockCount) {
    problems.AddForFile(Fault::BlockCount, "has " + std::to_string(level.rowCount) + " blocks, expected " +
                                               std::to_string(kBlockCount) + ": " + std::to_string(kObstacleCount) +
                                               " obstacles, then the " + std::to_string(kPieceCount) + " pieces");
  }
  // Runs even after a wrong block count, so one check reports both sorts of problem.
  CheckKinds(level, level.blocks.size(), problems);
  // A wrong kind or size would leave gaps of its own, so the cover is judged only once these are
  // right.
  if (!problems.Empty()) return std::nullopt;
  CheckCover(level, problems);
  if (levelNumber == kTutorialLevel) CheckTutorial(level, problems);
  if (!problems.Empty()) return std::nullopt;
  // Only the obstacles are passed on, so the count does not depend on where the file puts its
  // pieces.
  return LevelPuzzle::ForObstacles(catalogue_, level.Obstacles()).CountWays(waysLimit);
}

// Blocks after the obstacles are not looked at, so a file whose pieces are missing or wrong can
// still pass.
void LevelCheck::CheckObstacles(const LevelFile& level, ProblemList& problems) const {
  const size_t count = level.Obstacles().size();
  if (count < static_cast<size_t>(kObstacleCount)) {
    problems.AddForFile(Fault::BlockCount,
                        "has " + std::to_string(count) + " blocks, expected at least " + std::to_string(kObstacleCount));
  }
  CheckKinds(level, count, problems);
}

std::vector<IntVector2> LevelCheck::FreeSlots(const LevelFile& level) {
  const BoardShape& board = LevelPuzzle::Board();
  // Takes away the slots of all blocks, obstacles and pieces alike; what remains is listed lowest
  // bit first.
  return board.Slots(board.FullMask() & ~LevelPuzzle::SlotsOf(level.blocks));
}

// Position alone decides whether a block is treated as an obstacle or a piece. blockCount must not
// exceed the number of blocks, as the loop indexes without a bounds check.
void LevelCheck::CheckKinds(const LevelFile& level, size_t blockCount, ProblemList& problems) const {
  std::map<int32_t, int> firstLineOfPiece;
  for (size_t i = 0; i < blockCount; ++i) {
    const LevelBlock& block = level.blocks[i];
    const bool isObstacle = i < static_cast<size_t>(kObstacleCount);
    CheckKindAndSize(block, isObstacle, problems);
    // A block with a wrong kind has been reported by now and must not count as the use of a piece.
    if (isObstacle || !IsPieceKind(block.kind)) continue;
    const auto [first, isNew] = firstLineOfPiece.emplace(block.kind, block.line);
    if (!isNew) {
      problems.Add(block.line, Fault::PieceTwice,
                   "piece of kind " + std::to_string(block.kind) + " again, first on line " +
                       std::to_string(first->second) + "; each piece is used once");
    }
  }
}

// Reports at most one problem a block. The kind is tested before the size because only a piece
// kind has a catalogue size to compare with; an obstacle may have any size here.
void LevelCheck::CheckKindAndSize(const LevelBlock& block, bool isObstacle, ProblemList& problems) const {
  // The reader has refused unknown kinds and blocks with no area.
  const std::string kind = "kind " + std::to_string(block.kind);
  if (isObstacle && !IsObstacleKind(block.kind)) {
    problems.Add(block.line, Fault::ObstacleKind,
                 kind + " where an obstacle belongs: the first " + std::to_string(kObstacleCount) +
                     " blocks are obstacles of kind " + std::to_string(kFirstObstacleKind) + " to " +
                     std::to_string(kLastObstacleKind));
  } else if (!isObstacle && !IsPieceKind(block.kind)) {
    problems.Add(block.line, Fault::PieceKind,
                 kind + " where a piece belongs: the blocks after the obstacles are the pieces of kind " +
                     std::to_string(kFirstPieceKind) + " to " + std::to_string(kLastPieceKind));
  } else if (!isObstacle && !IsTurnOf(block.size, catalogue_.Kind(block.kind).size)) {
    const IntVector2 size = catalogue_.Kind(block.kind).size;
    // Turning a square changes nothing, so the message offers a second size only when the sides
    // differ.
    const std::string turned = size.x == size.y ? "" : ", or " + SizeText({size.y, size.x}) + " turned";
    problems.Add(block.line, Fault::PieceSize,
                 block.Describe() + " has the wrong size: the " + catalogue_.Kind(block.kind).typeName + " is " +
                     SizeText(size) + turned);
  }
}

void LevelCheck::CheckCover(const LevelFile& level, ProblemList& problems) {
  const std::vector<IntVector2> free = FreeSlots(level);
  if (free.empty()) return;
  const std::string count = std::to_string(free.size()) + (free.size() == 1 ? " free slot" : " free slots");
  problems.AddForFile(Fault::NotCovered, "does not cover the board: " + count + ": " + SlotList(free));
}

void LevelCheck::CheckTutorial(const LevelFile& level, ProblemList& problems) {
  // Without the full number of blocks the last one need not be the tutorial's, and back() on an
  // empty list is undefined.
  if (level.blocks.size() != static_cast<size_t>(kBlockCount)) return;
  const LevelBlock& last = level.blocks.back();
  // Kind, size and anchor must all match; Generator::FindWay ends a tutorial level with the same
  // three values.
  if (last.kind == kTutorialKind && last.size == kTutorialSize && last.anchor == kTutorialAnchor) return;
  const LevelBlock expected{kTutorialKind, kTutorialSize, kTutorialAnchor};
  problems.Add(last.line, Fault::Tutorial,
               "the tutorial of level " + std::to_string(kTutorialLevel) + " needs its last block to be the turned " +
                   expected.Describe() + ", not the " + last.Describe());
}

}  // namespace rules

/*
 * Turns a level's blocks into slot masks and hands the free slots to the solver. ForObstacles
 * picks the piece kinds and the free mask; the solver knows pieces only by their index in
 * `pieceKinds_`, and FindWay maps those indices back to kinds.
 */
#include "Rules/LevelPuzzle.h"

#include "Rules/LevelRules.h"
#include "Rules/ObstacleLayout.h"

namespace rules {
namespace {

std::vector<IntVector2> SizesOf(const Catalogue& catalogue, const std::vector<int32_t>& kinds) {
  std::vector<IntVector2> sizes;
  for (int32_t kind : kinds) sizes.push_back(catalogue.Kind(kind).size);
  return sizes;
}

std::vector<int32_t> PieceKinds() {
  std::vector<int32_t> kinds;
  for (int32_t kind = kFirstPieceKind; kind <= kLastPieceKind; ++kind) kinds.push_back(kind);
  return kinds;
}

}  // namespace

// `solver_` is built from the member, not from the parameter, which has been moved from. This
// relies on `pieceKinds_` being declared before `solver_`.
LevelPuzzle::LevelPuzzle(const Catalogue& catalogue, std::vector<int32_t> pieceKinds, uint64_t freeMask)
    : pieceKinds_(std::move(pieceKinds)), freeMask_(freeMask), solver_(Board(), SizesOf(catalogue, pieceKinds_)) {}

LevelPuzzle LevelPuzzle::ForObstacles(const Catalogue& catalogue, const std::vector<LevelBlock>& obstacles) {
  return LevelPuzzle(catalogue, PieceKinds(), Board().FullMask() & ~SlotsOf(obstacles));
}

uint64_t LevelPuzzle::SlotsOf(const std::vector<LevelBlock>& blocks) {
  uint64_t slots = 0;
  for (const LevelBlock& block : blocks) {
    // Blocks reaching off the board add no slots, and overlapping blocks count a shared slot once.
    if (Board().Contains(block.anchor, block.size)) slots |= Board().BlockMask(block.anchor, block.size);
  }
  return slots;
}

uint64_t LevelPuzzle::LayoutKey(const std::vector<LevelBlock>& obstacles) {
  return ObstacleLayout::Key(Board(), SlotsOf(obstacles));
}

const BoardShape& LevelPuzzle::Board() {
  static const BoardShape board(kBoardSize);
  return board;
}

uint64_t LevelPuzzle::CountWays(uint64_t limit) const { return solver_.Count(freeMask_, limit); }

std::optional<std::vector<LevelBlock>> LevelPuzzle::FindWay() const {
  const std::optional<std::vector<Placement>> placements = solver_.FindOne(freeMask_);
  if (!placements) return std::nullopt;
  std::vector<LevelBlock> blocks(pieceKinds_.size());
  for (const Placement& placement : *placements) {
    // Placements come in the order the search laid them, so each is stored at its piece's index.
    // `line` stays 0.
    blocks[placement.piece] = LevelBlock{pieceKinds_[placement.piece], placement.size, placement.anchor};
  }
  return blocks;
}

}  // namespace rules

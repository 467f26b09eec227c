/*
 * Makes levels by drawing and rejecting: Next draws three obstacles, counts the ways to fill the
 * rest, and keeps the layout only if the count falls in the band and a way can be written out. All
 * random choices draw on the one random_ through Below, so adding, dropping or reordering a draw
 * changes the levels that a seed gives.
 */
#include "Rules/Generator.h"

#include <algorithm>

#include "Rules/LevelPuzzle.h"
#include "Rules/LevelRules.h"

namespace rules {
namespace {

// Each width that divides the area gives one shape, so 2 x 3 and 3 x 2 both count. An area with no
// divisor pair that fits the board gives an empty list, which makes RandomObstacles drop the draw.
std::vector<IntVector2> ShapesOfArea(int32_t area) {
  std::vector<IntVector2> shapes;
  const IntVector2 board = kBoardSize;
  for (int32_t width = 1; width <= board.x; ++width) {
    if (area % width == 0 && area / width <= board.y) shapes.push_back({width, area / width});
  }
  return shapes;
}

// Tips place the pieces in file order, so the big ones go first where a tip helps most.
void BiggestFirst(std::vector<LevelBlock>& pieces) {
  std::sort(pieces.begin(), pieces.end(), [](const LevelBlock& a, const LevelBlock& b) {
    const int32_t areaA = IntVector2::Area(a.size);
    const int32_t areaB = IntVector2::Area(b.size);
    // Each piece kind occurs once, so breaking ties by kind leaves no two pieces equal in order.
    return areaA != areaB ? areaA > areaB : a.kind < b.kind;
  });
}

uint64_t TutorialSlots() { return LevelPuzzle::Board().BlockMask(kTutorialAnchor, kTutorialSize); }

}  // namespace

Generator::Generator(const Catalogue& catalogue, uint64_t seed) : catalogue_(catalogue), random_(seed) {
  // The obstacles get exactly the area that the pieces leave, so that a fill can use every piece
  // and leave no slot free.
  obstacleArea_ = LevelPuzzle::Board().SlotCount();
  for (int32_t kind = kFirstPieceKind; kind <= kLastPieceKind; ++kind) {
    obstacleArea_ -= IntVector2::Area(catalogue.Kind(kind).size);
  }
}

std::optional<GeneratedLevel> Generator::Next(const Difficulty& difficulty, bool tutorial, std::set<uint64_t>& usedLayouts) {
  const uint64_t forbidden = tutorial ? TutorialSlots() : 0;
  for (int attempt = 0; attempt < kMaxTries; ++attempt) {
    std::optional<std::vector<LevelBlock>> obstacles = RandomObstacles(forbidden);
    if (!obstacles) continue;
    const uint64_t layout = LevelPuzzle::LayoutKey(*obstacles);
    // Looked up before the ways are counted, so a known layout costs no search.
    if (usedLayouts.count(layout) != 0) continue;
    // Counting to one past the band is enough to reject a layout: for 2 to 19 ways the limit is
    // 20. The open-ended band keeps UINT64_MAX, since adding one would wrap to 0.
    const uint64_t ways = LevelPuzzle::ForObstacles(catalogue_, *obstacles).CountWays(
        difficulty.mostWays == UINT64_MAX ? UINT64_MAX : difficulty.mostWays + 1);
    if (!difficulty.Contains(ways)) continue;
    std::optional<std::vector<LevelBlock>> pieces = FindWay(LevelPuzzle::SlotsOf(*obstacles), tutorial);
    // The count covers every fill, but a tutorial level also needs its piece in a fixed place, so
    // there may be no such way even when the count fits.
    if (!pieces) continue;
    usedLayouts.insert(layout);
    GeneratedLevel level{std::move(*obstacles), ways};
    level.blocks.insert(level.blocks.end(), pieces->begin(), pieces->end());
    return level;
  }
  return std::nullopt;
}

std::optional<std::vector<LevelBlock>> Generator::RandomObstacles(uint64_t forbidden) {
  // Each obstacle needs at least one slot; a smaller area would also bring the bounds below down
  // to zero, and Below divides by its bound.
  if (obstacleArea_ < kObstacleCount) return std::nullopt;
  // Each draw leaves at least one slot for every obstacle still to come. With an area of 10, first
  // is 1 to 8; if it is 5, second is 1 to 4 and the third gets the remaining 4 to 1.
  const int32_t first = 1 + static_cast<int32_t>(Below(static_cast<uint64_t>(obstacleArea_ - 2)));
  const int32_t second = 1 + static_cast<int32_t>(Below(static_cast<uint64_t>(obstacleArea_ - first - 1)));
  const int32_t areas[kObstacleCount] = {first, second, obstacleArea_ - first - second};
  const BoardShape& board = LevelPuzzle::Board();
  std::vector<LevelBlock> obstacles;
  uint64_t taken = forbidden;
  for (int32_t i = 0; i < kObstacleCount; ++i) {
    const std::vector<IntVector2> shapes = ShapesOfArea(areas[i]);
    if (shapes.empty()) return std::nullopt;
    const IntVector2 size = shapes[Below(shapes.size())];
    const IntVector2 anchor(static_cast<int32_t>(Below(static_cast<uint64_t>(board.Size().x - size.x + 1))),
                            static_cast<int32_t>(Below(static_cast<uint64_t>(board.Size().y - size.y + 1))));
    const uint64_t slots = board.BlockMask(anchor, size);
    // An overlap drops the whole draw instead of moving one obstacle. As taken starts out as
    // forbidden, this also keeps the tutorial's place free.
    if ((slots & taken) != 0) return std::nullopt;
    taken |= slots;
    obstacles.push_back({kFirstObstacleKind + i, size, anchor});
  }
  return obstacles;
}

std::optional<std::vector<LevelBlock>> Generator::FindWay(uint64_t obstacleSlots, bool tutorial) {
  std::vector<int32_t> kinds;
  for (int32_t kind = kFirstPieceKind; kind <= kLastPieceKind; ++kind) {
    if (!tutorial || kind != kTutorialKind) kinds.push_back(kind);
  }
  // The solver tries pieces in the order given; shuffling it varies which way is written.
  for (size_t i = kinds.size(); i > 1; --i) std::swap(kinds[i - 1], kinds[Below(i)]);
  // The tutorial piece is left out of kinds and its slots are hidden from the solver, so the other
  // pieces must fill exactly the rest.
  const uint64_t forbidden = obstacleSlots | (tutorial ? TutorialSlots() : 0);
  std::optional<std::vector<LevelBlock>> pieces =
      LevelPuzzle(catalogue_, kinds, LevelPuzzle::Board().FullMask() & ~forbidden).FindWay();
  if (!pieces) return std::nullopt;
  BiggestFirst(*pieces);
  // Added after the sort so that it stays last whatever its area, where LevelCheck::CheckTutorial
  // looks for it.
  if (tutorial) pieces->push_back({kTutorialKind, kTutorialSize, kTutorialAnchor});
  return pieces;
}

// Plain modulo rather than a standard distribution, whose algorithm differs between libraries.
uint64_t Generator::Below(uint64_t bound) { return random_() % bound; }

}  // namespace rules

#include "Rules/DeadEnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace rules {
namespace {

using Verdict = DeadEndSearch::Verdict;

// The eight pieces of the game and a board with level 2's obstacle sizes (16 slots).
const std::vector<IntVector2> kPieces{{1, 2}, {1, 3}, {2, 2}, {1, 4}, {2, 3}, {3, 3}, {2, 4}, {3, 4}};
const std::vector<IntVector2> kObstacles{{2, 6}, {1, 3}, {1, 1}};

Verdict SearchToTheEnd(DeadEndSearch search, uint64_t slice) {
  while (search.Advance(slice) == Verdict::Searching) {
  }
  return search.verdict();
}

// Blocks laid at random free places, turned at random; false when one found no place.
bool LayAtRandom(const BoardShape& board, const std::vector<IntVector2>& blocks, uint64_t& freeMask, std::mt19937& random) {
  for (IntVector2 size : blocks) {
    if (random() % 2 == 1) size = {size.y, size.x};
    bool laid = false;
    for (int attempt = 0; attempt < 50 && !laid; ++attempt) {
      // Drawn one after the other: the order of a call's arguments is the compiler's choice.
      const auto x = static_cast<int32_t>(random() % 8);
      const auto y = static_cast<int32_t>(random() % 8);
      const IntVector2 anchor(x, y);
      if (!board.Contains(anchor, size)) continue;
      const uint64_t slots = board.BlockMask(anchor, size);
      if ((slots & ~freeMask) != 0) continue;
      freeMask &= ~slots;
      laid = true;
    }
    if (!laid) return false;
  }
  return true;
}

// Random obstacles, some of the pieces laid at random, the rest left: the search, in slices of
// every size from one try up, agrees with the solver's count on every position.
TEST(DeadEndSearch, AgreesWithTheSolverOnRandomPositionsWhateverTheSlice) {
  const BoardShape board({8, 8});
  std::mt19937 random(20270105);
  int deadEnds = 0, waysLeft = 0;
  for (int position = 0; position < 600; ++position) {
    uint64_t freeMask = board.FullMask();
    if (!LayAtRandom(board, kObstacles, freeMask, random)) continue;
    std::vector<IntVector2> left = kPieces;
    std::shuffle(left.begin(), left.end(), random);
    const std::vector<IntVector2> laid(left.begin(), left.begin() + static_cast<long>(random() % 5));
    left.erase(left.begin(), left.begin() + static_cast<long>(laid.size()));
    if (!LayAtRandom(board, laid, freeMask, random)) continue;

    const bool solvable = Solver(board, left).Count(freeMask, 1) == 1;
    const uint64_t slice = 1 + random() % 300;
    const Verdict verdict = SearchToTheEnd(DeadEndSearch(board, freeMask, left), slice);
    ASSERT_EQ(verdict, solvable ? Verdict::WayLeft : Verdict::DeadEnd) << "position " << position << ", slice " << slice;
    ++(solvable ? waysLeft : deadEnds);
  }
  // Both answers were met often enough to mean something.
  EXPECT_GT(deadEnds, 20);
  EXPECT_GT(waysLeft, 20);
}

struct PositionCase {
  const char* name;
  uint64_t freeMask;
  std::vector<IntVector2> blocksLeft;
  Verdict verdict;
};

class DeadEndVerdicts : public testing::TestWithParam<PositionCase> {};

TEST_P(DeadEndVerdicts, DecideWithoutGuessing) {
  const PositionCase& c = GetParam();
  EXPECT_EQ(SearchToTheEnd(DeadEndSearch(BoardShape({2, 2}), c.freeMask, c.blocksLeft), 1), c.verdict);
}

INSTANTIATE_TEST_SUITE_P(
    TwoByTwo, DeadEndVerdicts,
    testing::Values(PositionCase{"FullBoard", 0, {{1, 1}}, Verdict::WayLeft},
                    PositionCase{"TooLittleLeft", 0b1111, {{1, 2}}, Verdict::DeadEnd},
                    // Which block would stay out is not searched, so nothing is said.
                    PositionCase{"MoreLeftThanFree", 0b0011, {{1, 2}, {1, 1}}, Verdict::NotJudged},
                    PositionCase{"TurnedToFit", 0b0011, {{1, 2}}, Verdict::WayLeft},
                    // Two free slots on a diagonal: right area, no way.
                    PositionCase{"Diagonal", 0b1001, {{1, 2}}, Verdict::DeadEnd},
                    PositionCase{"BlockOfNoSize", 0b0001, {{0, 1}, {1, 1}}, Verdict::NotJudged},
                    // Twins of one size, tried in one order only, still find the way.
                    PositionCase{"TwinDominoes", 0b1111, {{1, 2}, {2, 1}}, Verdict::WayLeft}),
    [](const testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rules

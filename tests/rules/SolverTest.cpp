#include "Rules/Solver.h"

#include <gtest/gtest.h>

#include <bit>

namespace rules {
namespace {

uint64_t Full(const BoardShape& board) { return board.FullMask(); }

struct CountCase {
  const char* name;
  IntVector2 board;
  std::vector<IntVector2> pieces;
  uint64_t holes;  // slots taken out of the board
  uint64_t ways;
};

class SolverCount : public testing::TestWithParam<CountCase> {};

TEST_P(SolverCount, CountsEveryPlacementOfTheDistinctPieces) {
  const CountCase& c = GetParam();
  const BoardShape board(c.board);
  EXPECT_EQ(Solver(board, c.pieces).Count(Full(board) & ~c.holes), c.ways);
}

INSTANTIATE_TEST_SUITE_P(
    TinyBoards, SolverCount,
    testing::Values(
        // Two dominoes on 2x2: both lying or both standing, each in two orders.
        CountCase{"TwoDominoes", {2, 2}, {{1, 2}, {1, 2}}, 0, 4},
        // 2x3 has three domino tilings; three distinct dominoes fill each in 3! ways.
        CountCase{"ThreeDominoes", {3, 2}, {{1, 2}, {2, 1}, {1, 2}}, 0, 18},
        // A square piece has a single orientation.
        CountCase{"SquareOnce", {2, 2}, {{2, 2}}, 0, 1},
        // A 3x3 ring round a hole (bit 4 is the middle slot): two domino tilings, 4! orders.
        CountCase{"RingAroundAHole", {3, 3}, {{1, 2}, {1, 2}, {1, 2}, {1, 2}}, uint64_t{1} << 4, 48},
        CountCase{"PiecesTooLong", {3, 3}, {{1, 4}, {1, 4}}, uint64_t{1} << 4, 0},
        CountCase{"AreaMismatch", {2, 2}, {{1, 2}}, 0, 0},
        // The whole 64-bit mask: the top bit must not be lost.
        CountCase{"FullEightByEight", {8, 8}, {{8, 8}}, 0, 1},
        // Eight distinct bars, all lying or all standing, in any order.
        CountCase{"EightBars", {8, 8}, std::vector<IntVector2>(8, {8, 1}), 0, 2 * 40320}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST(Solver, CountingStopsAtTheLimit) {
  const BoardShape board({3, 2});
  const Solver solver(board, {{1, 2}, {1, 2}, {1, 2}});
  EXPECT_EQ(solver.Count(Full(board), 5), 5u);
  EXPECT_EQ(solver.Count(Full(board), 0), 0u);
}

TEST(Solver, FindsACoverWithEachPieceOnce) {
  const BoardShape board({4, 3});
  const std::vector<IntVector2> sizes{{1, 3}, {3, 2}, {1, 1}, {1, 1}};
  const uint64_t free = Full(board) & ~(uint64_t{1} << 11);  // the top right slot is taken
  const std::optional<std::vector<Placement>> way = Solver(board, sizes).FindOne(free);
  ASSERT_TRUE(way.has_value());
  ASSERT_EQ(way->size(), sizes.size());
  uint64_t covered = 0;
  uint32_t used = 0;
  for (const Placement& placement : *way) {
    const IntVector2 given = sizes.at(placement.piece);
    EXPECT_TRUE(placement.size == given || placement.size == IntVector2(given.y, given.x));
    const uint64_t slots = board.BlockMask(placement.anchor, placement.size);
    EXPECT_EQ(covered & slots, 0u);
    covered |= slots;
    used |= 1u << placement.piece;
  }
  EXPECT_EQ(covered, free);
  EXPECT_EQ(used, 0b1111u);
}

TEST(Solver, FindsNothingWhenThereIsNoWay) {
  const BoardShape board({3, 3});
  EXPECT_FALSE(Solver(board, {{1, 4}, {1, 4}}).FindOne(Full(board) & ~(uint64_t{1} << 4)).has_value());
}

}  // namespace
}  // namespace rules

/*
 * Checks that obstacle masks get equal keys when a turn or mirroring of the board maps one onto
 * the other, and different keys otherwise.
 */
#include "Rules/ObstacleLayout.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

// The quarter turn takes x,y to 7-y,x: the bar's slot 2,0 lands on 7,2. Sliding the bar one row is
// no symmetry of the board.
TEST(ObstacleLayout, TurnsAndMirrorsShareAKey) {
  const BoardShape board({8, 8});
  const uint64_t layout = board.BlockMask({0, 0}, {3, 1}) | board.BlockMask({5, 2}, {1, 2});
  const uint64_t turned = board.BlockMask({7, 0}, {1, 3}) | board.BlockMask({4, 5}, {2, 1});    // a quarter turn
  const uint64_t mirrored = board.BlockMask({5, 0}, {3, 1}) | board.BlockMask({2, 2}, {1, 2});  // left to right
  const uint64_t moved = board.BlockMask({0, 1}, {3, 1}) | board.BlockMask({5, 2}, {1, 2});
  const uint64_t key = ObstacleLayout::Key(board, layout);
  EXPECT_EQ(ObstacleLayout::Key(board, turned), key);
  EXPECT_EQ(ObstacleLayout::Key(board, mirrored), key);
  EXPECT_NE(ObstacleLayout::Key(board, moved), key);
}

// A quarter turn of 4x2 gives 2x4, so only the mirrored column matches.
TEST(ObstacleLayout, OblongBoardsDoNotTurnByAQuarter) {
  const BoardShape board({4, 2});
  const uint64_t left = board.BlockMask({0, 0}, {1, 2});
  EXPECT_EQ(ObstacleLayout::Key(board, board.BlockMask({3, 0}, {1, 2})), ObstacleLayout::Key(board, left));
  EXPECT_NE(ObstacleLayout::Key(board, board.BlockMask({0, 0}, {2, 1})), ObstacleLayout::Key(board, left));
}

}  // namespace
}  // namespace rules

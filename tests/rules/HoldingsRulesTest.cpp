// The plain books of the blocks and their history: the faults a check finds, and undo and redo
// over actions that gather moves until the holdings settle.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Rules/History.h"
#include "Rules/Holdings.h"

namespace {

using rules::Holdings;
using rules::Move;

// Blocks 1 and 2 on the board, blocks 3 and 4 in the list; block n is of kind 10 + n.
Holdings Sound() {
  Holdings h;
  h.board = {{1, 11, {0, 0}, {2, 2}}, {2, 12, {2, 0}, {1, 3}}};
  h.list = {{3, 13}, {4, 14}};
  return h;
}

struct FaultCase {
  const char* name;
  void (*spoil)(Holdings&);
  const char* fault;  // a fragment of the one fault expected
};

class HoldingsFaultsTest : public testing::TestWithParam<FaultCase> {};

TEST_P(HoldingsFaultsTest, NamesWhatIsWrong) {
  Holdings h = Sound();
  ASSERT_TRUE(rules::HoldingsFaults(h, 4, 4).empty());
  GetParam().spoil(h);
  const std::vector<std::string> faults = rules::HoldingsFaults(h, 4, 4);
  ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "" : faults.front());
  EXPECT_NE(faults.front().find(GetParam().fault), std::string::npos) << faults.front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HoldingsFaultsTest,
    testing::Values(
        FaultCase{"OnTheBoardAndInTheList", [](Holdings& h) { h.list.push_back({1, 11}); }, "block 1 is in 2 places"},
        FaultCase{"TwiceInTheList", [](Holdings& h) { h.list.push_back({3, 13}); }, "block 3 is in 2 places"},
        FaultCase{"InTheHandAndTheList", [](Holdings& h) { h.hand = rules::ListedBlock{4, 14}; }, "block 4 is in 2 places"},
        FaultCase{"OverAnother", [](Holdings& h) { h.board.push_back({5, 15, {1, 1}, {1, 1}}); },
                  "slot (1, 1) is covered by block 1 and block 5"},
        FaultCase{"PastTheEdge", [](Holdings& h) { h.board.push_back({5, 15, {3, 3}, {1, 2}}); }, "does not lie within"},
        FaultCase{"OfNoSize", [](Holdings& h) { h.board.push_back({5, 15, {3, 3}, {0, 1}}); }, "does not lie within"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(History, KeepsAnActionOnlyWhenTheHoldingsChanged) {
  rules::History history;
  const Holdings before = Sound();
  history.Open(before);
  history.Note(Move::TakeFromList);
  history.Note(Move::ReturnToList);
  EXPECT_FALSE(history.Close(before));  // a drag taken back
  EXPECT_FALSE(history.CanUndo());

  Holdings after = before;
  after.list = {{4, 14}};
  after.board.push_back({3, 13, {3, 0}, {1, 1}});
  history.Open(before);
  history.Open(after);  // a move inside the action: the first holdings stay its start
  history.Note(Move::TakeFromList);
  history.Note(Move::Store);
  EXPECT_TRUE(history.Close(after));
  const rules::Action& undone = history.Undo();
  EXPECT_EQ(undone.before, before);
  EXPECT_EQ(undone.after, after);
  EXPECT_EQ(undone.moves, (std::vector<Move>{Move::TakeFromList, Move::Store}));
  EXPECT_EQ(history.Redo().after, after);
}

// What the player sees decides: two blocks of one kind trading places, or a restart that lays
// the same blocks afresh, is nothing to undo.
TEST(History, AnActionThatLooksLikeNothingIsNotKept) {
  Holdings before = Sound();
  before.list.push_back({5, 11});  // another block of block 1's kind
  Holdings traded = before;
  traded.board[0].block = 5;
  traded.list.back().block = 1;
  EXPECT_TRUE(rules::LookAlike(before, traded));
  EXPECT_FALSE(before == traded);
  rules::History history;
  history.Open(before);
  EXPECT_FALSE(history.Close(traded));

  Holdings moved = traded;
  moved.board[0].anchor = {4, 4};
  EXPECT_FALSE(rules::LookAlike(before, moved));
  history.Open(before);
  EXPECT_TRUE(history.Close(moved));
}

TEST(History, ANewActionForgetsWhatCouldBeRedoneAndTheOldestGoBeyondTheLimit) {
  rules::History history;
  Holdings h;
  for (size_t i = 0; i < rules::History::kLimit + 5; ++i) {
    history.Open(h);
    h.list.push_back({static_cast<rules::BlockKey>(i), 3});
    history.Close(h);
  }
  EXPECT_EQ(history.size(), rules::History::kLimit);
  history.Undo();
  history.Undo();
  ASSERT_TRUE(history.CanRedo());
  history.Open(h);
  h.list.clear();
  history.Close(h);
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.size(), rules::History::kLimit - 1);
}

TEST(History, RefusesUndoWithNothingDoneOrAnActionUnderWay) {
  rules::History history;
  EXPECT_THROW(history.Undo(), std::logic_error);
  EXPECT_THROW(history.Redo(), std::logic_error);
  history.Open(Sound());
  history.Close(Holdings{});
  history.Open(Holdings{});
  EXPECT_THROW(history.Undo(), std::logic_error);
  history.Clear();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.isOpen());
}

}  // namespace

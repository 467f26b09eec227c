// The item list: rebuilds from the start list less what the level lays at its start, level 1's
// one piece, and removal by identity.
#include <gtest/gtest.h>

#include <string>

#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/Sort&Filter/SortAndFilterManager.h"
#include "support/game/GameListScene.h"

using testsupport::GameListScene;
using testsupport::GameListSceneOptions;

namespace {

// An item-list file of `count` rows, kinds 3, 4, 5, … in order.
std::string StartItems(int count) {
  // The first line is a header and yields no record. Row i gets kind 3 + i, so ten rows end at
  // kind 12.
  std::string text = "GlobalID,Level,Quality\n";
  for (int i = 0; i < count; ++i) text += std::to_string(3 + i) + ",1,1\n";
  return text;
}

struct TutorialCase {
  int records;
  size_t listed, buttons;
};

class TutorialListTest : public ::testing::TestWithParam<TutorialCase> {};

// Level 1 lays kinds 3 to 9 at its start: they are on the board, not in the list as well; of the
// rest it shows the tutorial's piece, kind 10, alone.
TEST_P(TutorialListTest, Level1ListsWhatItsStartLeavesFreeAndShowsOnlyTheTutorialPiece) {
  GameListSceneOptions options;
  options.storedInts = {{"CurrentLevel", 1}};
  options.startItems = StartItems(GetParam().records);
  GameListScene scene(options);
  EXPECT_EQ(scene.list().currentItemList->size(), GetParam().listed);
  ASSERT_EQ(scene.Buttons().size(), GetParam().buttons);
  if (GetParam().buttons > 0) {
    EXPECT_EQ(scene.ShownIds().front(), 10);
  }
}

INSTANTIATE_TEST_SUITE_P(Records, TutorialListTest,
                         ::testing::Values(TutorialCase{7, 0, 0}, TutorialCase{8, 1, 1}, TutorialCase{10, 3, 1}));

class ItemListTest : public ::testing::Test {
 protected:
  GameListScene scene;
  // Refers into scene, so it must stay declared after it: members are initialised in declaration
  // order.
  ItemListManager& list = scene.list();
};

TEST_F(ItemListTest, AtStartUpTheFilesBlocksAreListedByIdAndSharedWithTheLoader) {
  EXPECT_EQ(scene.ShownIds(), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(list.startItemList->size(), 8u);
  EXPECT_NE(list.currentItemList, list.startItemList);  // the current list is a sorted copy
}

TEST_F(ItemListTest, PopulatingWithAnEmptyListRemovesEveryButton) {
  list.PopulateList(std::make_shared<ItemList>());
  EXPECT_TRUE(scene.Buttons().empty());
}

TEST_F(ItemListTest, RemovingARecordGoesByIdentityFromTheEnd) {
  const ItemRef first = list.currentItemList->front();
  const ItemRef twin = std::make_shared<ItemClass>(*first);  // equal identity values, another object
  // The same pointer now stands at both ends of nine entries, which makes it visible which of the
  // two a removal takes.
  list.currentItemList->push_back(first);

  list.RevomeItemFromList(twin);
  EXPECT_EQ(list.currentItemList->size(), 9u) << "an equal-valued record is not the record";

  list.RevomeItemFromList(first);
  ASSERT_EQ(list.currentItemList->size(), 8u);
  EXPECT_EQ(list.currentItemList->front(), first) << "the later entry went";
}

TEST_F(ItemListTest, ARebuildBringsBackEveryRecordUnrotated) {
  ItemButtonScript& book = scene.Button(4);
  book.RotateItem();
  list.RemoveButton(*scene.Buttons().at(0));
  list.RevomeItemFromList(list.currentItemList->front());

  scene.sorter().AddToList();
  EXPECT_EQ(scene.ShownIds(), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(scene.CurrentIds(), scene.ShownIds());
  EXPECT_EQ(scene.Button(4).item->Size, IntVector2(2, 3));
  EXPECT_TRUE(scene.log.Contains("AddToList ！！！"));
}

}  // namespace

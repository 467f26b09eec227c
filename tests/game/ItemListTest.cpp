// The item list: rebuilds from the start list, level 1's one piece, removal by identity,
// taking a block back, and the editor's secondary button.
#include <gtest/gtest.h>

#include <string>

#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "engine/Ui/CanvasGroup.h"
#include "support/game/GameListScene.h"

using testsupport::GameListScene;
using testsupport::GameListSceneOptions;

namespace {

// An item-list file of `count` rows, kinds 3, 4, 5, … in order.
std::string StartItems(int count) {
  std::string text = "GlobalID,Level,Quality\n";
  for (int i = 0; i < count; ++i) text += std::to_string(3 + i) + ",1,1\n";
  return text;
}

struct TutorialCase {
  int records;
  size_t buttons;
};

class TutorialListTest : public ::testing::TestWithParam<TutorialCase> {};

// Level 1 offers the tutorial's piece, kind 10, alone.
TEST_P(TutorialListTest, Level1ShowsOnlyTheTutorialPiece) {
  GameListSceneOptions options;
  options.storedInts = {{"CurrentLevel", 1}};
  options.startItems = StartItems(GetParam().records);
  GameListScene scene(options);
  EXPECT_EQ(scene.list().currentItemList->size(), static_cast<size_t>(GetParam().records));
  ASSERT_EQ(scene.Buttons().size(), GetParam().buttons);
  if (GetParam().buttons > 0) {
    EXPECT_EQ(scene.ShownIds().front(), 10);
  }
}

INSTANTIATE_TEST_SUITE_P(Records, TutorialListTest,
                         ::testing::Values(TutorialCase{7, 0}, TutorialCase{8, 1}, TutorialCase{10, 1}));

class ItemListTest : public ::testing::Test {
 protected:
  GameListScene scene;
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

  list.AddToList();
  EXPECT_EQ(scene.ShownIds(), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(scene.CurrentIds(), scene.ShownIds());
  EXPECT_EQ(scene.Button(4).item->Size, IntVector2(2, 3));
  EXPECT_TRUE(scene.log.Contains("AddToList ！！！"));
}

TEST_F(ItemListTest, ABlockTakenBackFromTheBoardIsListedAtItsIdPlaceAndTheHandIsEmpty) {
  list.RevomeItemFromList(list.currentItemList->at(2));  // kind 5, as if it had been placed
  list.PopulateList(list.currentItemList);
  const ItemRef chest = GameListScene::Record(5);
  engine::GameObject& block = list.itemEquipPool->GetObject();
  block.GetComponent<ItemScript>()->SetItemObject(chest);
  ItemScript::SetSelectedItem(block);

  list.AddSelectedItemToList();
  EXPECT_EQ(scene.ShownIds(), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(list.currentItemList->at(2), chest);
  EXPECT_FALSE(ItemScript::selectedItem);
  EXPECT_FALSE(block.activeSelf());
}

TEST_F(ItemListTest, ABlockFromAButtonIsNotAddedAgain) {
  scene.Button(0).PointerDown();
  list.AddSelectedItemToList();
  EXPECT_EQ(list.currentItemList->size(), 8u);
  EXPECT_TRUE(ItemScript::selectedItem);
}

// --- the editor's secondary button

TEST_F(ItemListTest, OutsideTheEditorTheSecondaryButtonChangesNothing) {
  scene.Button(0).PointerDown();
  scene.rt.Click(scene.TapPoint(2), 1);
  EXPECT_TRUE(ItemScript::selectedItem);
  EXPECT_EQ(scene.board().selectedButton.Get(), scene.Buttons().at(0));
}

TEST_F(ItemListTest, InTheEditorTheSecondaryButtonGivesUpABlockTakenFromAButton) {
  scene.board()._bIsEditorMode = true;
  engine::GameObject* button = scene.Buttons().at(0);
  button->GetComponent<ItemButtonScript>()->PointerDown();
  engine::GameObject* block = &*ItemScript::selectedItem;

  scene.rt.Click({960, 1000}, 1);
  EXPECT_FALSE(ItemScript::selectedItem);
  EXPECT_FALSE(scene.board().selectedButton);
  EXPECT_FLOAT_EQ(button->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
  EXPECT_FALSE(block->activeSelf()) << "the block is back in the pool";
  EXPECT_EQ(scene.ShownIds(), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(ItemListTest, InTheEditorTheSecondaryButtonPutsABlockFromTheBoardBackIntoTheList) {
  scene.board()._bIsEditorMode = true;
  const ItemRef gem = GameListScene::Record(11);
  engine::GameObject& block = list.itemEquipPool->GetObject();
  block.GetComponent<ItemScript>()->SetItemObject(gem);
  ItemScript::SetSelectedItem(block);

  scene.rt.Click({960, 1000}, 1);
  EXPECT_FALSE(ItemScript::selectedItem);
  EXPECT_EQ(scene.ShownIds(), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

}  // namespace

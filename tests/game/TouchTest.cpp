// Touch on the desktop: the first finger takes, turns, carries and drops blocks the way the
// mouse does.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/UI/GuideUI.h"
#include "Script/UI/MainUI.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "support/game/LiveGame.h"

namespace {

using engine::TouchPhase;
using testsupport::LiveGame;

constexpr IntVector2 kTurnedPiece{4, 3};
constexpr int32_t kLowerLeftQuarter = 3;

InvenGridManager& Board() { return ItemButtonScript::invenManager().Require(); }
GuideUI& Guide() { return LiveGame::game()._GuideUI.Require(); }
engine::GameObject& PieceButton() { return Guide()._ObjItemButtonPrefab.Require(); }

// The lower left quarter of slot (6, 6): the drop that fills the tutorial's highlighted area.
engine::Vector2 HighlightDropPoint() {
  for (const SlotSectorScript* sector : Board().slotGrid.at(6, 6)->GetComponentsInChildren<SlotSectorScript>()) {
    if (sector->QuadNum == kLowerLeftQuarter) return LiveGame::CentreOf(sector->gameObject());
  }
  throw std::logic_error("slot (6, 6) has no lower left quarter");
}

// The whole tutorial with one finger, in a window smaller than the canvas.
TEST(Touch, TheTutorialIsPlayedWithAFingerFromPlayToLevelTwo) {
  LiveGame live({1280, 720});
  live.Tap(LiveGame::game()._MainUI->_BtnPlay->gameObject());
  live.runtime().Step();
  ASSERT_TRUE(LiveGame::game()._GuideUI);

  live.Tap(PieceButton());
  EXPECT_EQ(PieceButton().GetComponent<ItemButtonScript>()->item->Size, kTurnedPiece) << "a tap turns the block";

  live.TouchDrag(PieceButton(), HighlightDropPoint());
  EXPECT_FALSE(ItemScript::selectedItem()) << "lifting the finger drops the block";
  const engine::Ref<engine::GameObject> stored = Board().slotGrid.at(4, 5)->GetComponent<SlotScript>()->storedItemObject;
  ASSERT_TRUE(stored);
  EXPECT_EQ(Board().slotGrid.at(7, 7)->GetComponent<SlotScript>()->storedItemObject, stored);
  EXPECT_EQ(Guide()._nCurrenGuideStep, 3);

  live.Tap(Guide()._ButtonPlay->gameObject());
  live.runtime().Step();
  EXPECT_EQ(LiveGame::game()._nCurrentLevel, 2);
}

TEST(Touch, AHeldBlockFollowsTheFinger) {
  LiveGame live({1920, 1080}, R"({"CurrentLevel": 2})");
  live.Click(LiveGame::game()._MainUI->_BtnPlay->gameObject());
  engine::GameObject& button = *Board().listManager->currentButtonList.front();
  engine::HeadlessRuntime& rt = live.runtime();
  const engine::Vector2 grip = LiveGame::CentreOf(button);
  // Off the board, where the block hangs centred on the finger (over a slot it lies on the slots).
  const engine::Vector2 carried = grip + engine::Vector2{60, 260};

  rt.Touch(TouchPhase::Began, grip);
  rt.Step();
  rt.Touch(TouchPhase::Moved, grip + engine::Vector2{30, 130});
  rt.Step();
  rt.Touch(TouchPhase::Moved, carried);
  rt.Step();
  ASSERT_TRUE(ItemScript::selectedItem());
  const engine::Ref<engine::GameObject> held = ItemScript::selectedItem();
  EXPECT_EQ(held->transform().position(), engine::Vector3(carried.x, carried.y, 0));

  rt.Touch(TouchPhase::Ended, carried);
  rt.Step();
  EXPECT_FALSE(ItemScript::selectedItem());
}

}  // namespace

// The effects and buzzes of play, told by the state dump's last effect and the headless
// platform's last buzz: each moment asks for its own, and the switches silence them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/UI/GuideUI.h"
#include "Script/UI/MainUI.h"
#include "engine/StateDump.h"
#include "engine/Ui/Button.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

using testsupport::LiveGame;

namespace {

nlohmann::json LastEffect() { return engine::StateDump::Build()["lastEffect"]; }

// The first level's tutorial: its one block, and the drops onto the slots it fills turned.
class FeelOfPlay : public testing::Test {
 protected:
  explicit FeelOfPlay(const char* prefs = "") : live({1920, 1080}, prefs) {}

  void StartTutorial() {
    live.Click(LiveGame::game()._MainUI->_BtnPlay->gameObject());
    live.runtime().Step();
  }
  engine::GameObject& Piece() { return LiveGame::game()._GuideUI->_ObjItemButtonPrefab.Require(); }
  static engine::Vector2 LowerLeftOf(IntVector2 slotPos) {
    const engine::GameObject& slot = ItemButtonScript::invenManager()->slotGrid.at(slotPos.x, slotPos.y).Require();
    for (const SlotSectorScript* sector : slot.GetComponentsInChildren<SlotSectorScript>()) {
      if (sector->QuadNum == 3) return LiveGame::CentreOf(sector->gameObject());
    }
    throw std::runtime_error("a slot without its lower left quarter");
  }
  void DropPieceOn(IntVector2 slotPos) { live.Drag(Piece(), LowerLeftOf(slotPos)); }
  int lastBuzz() { return live.runtime().platform().lastVibration(); }

  LiveGame live;
};

TEST_F(FeelOfPlay, EachMomentAsksForItsOwnEffectAndBuzz) {
  StartTutorial();
  EXPECT_EQ(LastEffect(), nullptr);
  live.Click(Piece());
  EXPECT_EQ(LastEffect(), "turn");
  const int turnBuzz = lastBuzz();
  EXPECT_GT(turnBuzz, 0);

  // Turned, the block reaches past the board's right edge from column 5: refused.
  DropPieceOn({5, 6});
  EXPECT_EQ(LastEffect(), "nofit");
  EXPECT_GT(lastBuzz(), turnBuzz) << "a refusal is felt longer than a turn";
  live.runtime().Step(30);  // past the settling time of a drag's end

  // Picked up as the drag begins; the level's last block completes it.
  live.runtime().Press(LiveGame::CentreOf(Piece()));
  live.runtime().Step();
  live.runtime().MoveTo(LiveGame::CentreOf(Piece()) + engine::Vector2{40, 0});
  live.runtime().Step();
  EXPECT_EQ(LastEffect(), "pickup");
  live.runtime().MoveTo(LowerLeftOf({6, 6}));
  live.runtime().Step();
  live.runtime().Release(LowerLeftOf({6, 6}));
  live.runtime().Step();
  EXPECT_EQ(LastEffect(), "win");

  live.Click(LiveGame::game()._GuideUI->_ButtonPlay->gameObject());
  EXPECT_EQ(LastEffect(), "star") << "the level's reward is earned";
}

class FeelSwitchedOff : public FeelOfPlay {
 protected:
  FeelSwitchedOff() : FeelOfPlay(R"({"SoundEffects": 0, "Haptics": 0})") {}
};

TEST_F(FeelSwitchedOff, AsksForNoEffectAndNoBuzz) {
  StartTutorial();
  live.Click(Piece());
  DropPieceOn({5, 6});
  EXPECT_EQ(LastEffect(), nullptr);
  EXPECT_EQ(lastBuzz(), 0);
}

}  // namespace

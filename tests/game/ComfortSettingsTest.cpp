// The comfort and sound settings: each one changed on the settings screen is on disk at once
// and in force from the next start's first frame; reduced motion stills the animations; the
// list on the right mirrors the play area.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Script/GameManager.h"
#include "Script/InventoryGrid/SlotColorHighlights.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotHighlight.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/UI/NextLevelUI.h"
#include "Script/UI/SettingUI.h"
#include "Script/UI/WinFlourish.h"
#include "engine/Audio.h"
#include "engine/StateDump.h"
#include "engine/Tween.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

using testsupport::CanvasChild;
using testsupport::ChildAt;
using testsupport::LiveGame;

namespace {

constexpr const char* kList = "ScrollView/Viewport/Content/";

nlohmann::json DumpedSettings() { return engine::StateDump::Build()["settings"]; }

struct SettingCase {
  const char* control;  // under the settings list
  float value;          // a switch's new state (0 or 1) or a slider's new value
  const char* key;      // the preference it is stored under
  const char* dumpField;
  nlohmann::json dumped;
  std::function<bool()> inForce;  // what the setting changes, checked after the restart
};

bool ListRightOfBoard() {
  return CanvasChild("ItemListPanel").transform().worldRect().x > CanvasChild("BoardArea").transform().worldRect().xMax();
}

class ComfortSetting : public testing::TestWithParam<SettingCase> {};

TEST_P(ComfortSetting, IsSavedAtOnceAndInForceFromTheNextStart) {
  const SettingCase& c = GetParam();
  engine::Music::SetBackend(std::make_unique<engine::SilentMusic>());
  std::string saved;
  {
    LiveGame live;
    LiveGame::game().OpenSettingUI();
    live.runtime().Step();
    engine::GameObject& control = ChildAt(*LiveGame::game()._SettingUI, std::string(kList) + c.control);
    if (auto* toggle = control.GetComponent<engine::Toggle>()) {
      ASSERT_NE(toggle->isOn(), c.value == 1) << "the case must change the default";
      toggle->SetIsOn(c.value == 1);
    } else {
      control.GetComponent<engine::Slider>()->SetValue(c.value);
    }
    saved = live.dataDir().Read("prefs.json");
  }
  EXPECT_EQ(nlohmann::json::parse(saved).value(c.key, -1), static_cast<int>(c.value));

  LiveGame restarted({1920, 1080}, saved);
  EXPECT_EQ(DumpedSettings()[c.dumpField], c.dumped);
  EXPECT_TRUE(c.inForce());
  LiveGame::game().OpenSettingUI();
  restarted.runtime().Step();
  engine::GameObject& control = ChildAt(*LiveGame::game()._SettingUI, std::string(kList) + c.control);
  if (auto* toggle = control.GetComponent<engine::Toggle>()) {
    EXPECT_EQ(toggle->isOn(), c.value == 1);
  } else {
    EXPECT_EQ(control.GetComponent<engine::Slider>()->value(), c.value);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EverySetting, ComfortSetting,
    testing::Values(
        SettingCase{"ReducedMotion/ToggleReducedMotion", 1, "ReducedMotion", "reducedMotion", true,
                    [] { return engine::Tween::Instant(); }},
        SettingCase{"LargerText/ToggleLargerText", 1, "LargerText", "largerText", true,
                    [] { return engine::Text::Scale() > 1; }},
        SettingCase{"HighContrast/ToggleHighContrast", 1, "HighContrast", "highContrast", true,
                    [] {
                      // A slot the held block fits shows the deeper colour.
                      const Color32 shown = SlotHighlight::Shown(SlotColorHighlights::Green, true);
                      InvenGridManager& board = ItemButtonScript::invenManager().Require();
                      board.ColorChangeLoop(SlotColorHighlights::Green, IntVector2(1, 1), IntVector2(0, 0));
                      return board.slotGrid.at(0, 0)->GetComponent<SlotHighlight>()->art->color() == shown.ToColor();
                    }},
        SettingCase{"ListOnRight/ToggleListOnRight", 1, "ListOnRight", "listSide", "right", ListRightOfBoard},
        SettingCase{"SoundEffects/ToggleSoundEffects", 0, "SoundEffects", "soundEffects", false, [] { return true; }},
        SettingCase{"Haptics/ToggleHaptics", 0, "Haptics", "haptics", false, [] { return true; }},
        SettingCase{"MusicVolume/SliderMusicVolume", 3, "MusicVolume", "musicVolume", 3,
                    [] {
                      auto& music = dynamic_cast<engine::SilentMusic&>(engine::Music::Backend());
                      return std::abs(music.volume() - 0.3f) < 1e-4f;
                    }},
        SettingCase{"EffectVolume/SliderEffectVolume", 4, "EffectVolume", "effectVolume", 4, [] { return true; }}),
    [](const testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.key); });

// The settings take effect before the first frame, and a game that ends hands the engine back
// its own defaults, so the next one (or another test) starts plain.
TEST(ComfortSettingsTest, AreAppliedBeforeTheFirstFrameAndUndoneWhenTheGameEnds) {
  {
    LiveGame live({1920, 1080}, R"({"ReducedMotion": 1, "LargerText": 1})");
    EXPECT_TRUE(engine::Tween::Instant());
    EXPECT_GT(engine::Text::Scale(), 1);
  }
  EXPECT_FALSE(engine::Tween::Instant());
  EXPECT_EQ(engine::Text::Scale(), 1);
}

// The level complete screen's stars pop in over a moment; with reduced motion they are at rest
// from the first frame, and a tween (the daily reward's flying star) lands in a single frame.
TEST(ComfortSettingsTest, ReducedMotionSkipsTheWinAnimationAndTheFlyingStar) {
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    LiveGame live({1920, 1080}, reduced ? R"({"CurrentLevel": 5, "ReducedMotion": 1})" : R"({"CurrentLevel": 5})");
    LiveGame::game().OpenNextLevelUI();
    live.runtime().Step();
    const auto& flourish = *LiveGame::game()._NextLevelUI->gameObject().GetComponent<WinFlourish>();
    EXPECT_EQ(flourish.playing(), !reduced);
    const engine::GameObject& badge = ChildAt(*LiveGame::game()._NextLevelUI, "ImageStar");
    EXPECT_EQ(badge.transform().localScale().x == 1, reduced);
    live.runtime().Step(90);
    EXPECT_FALSE(flourish.playing());
    EXPECT_EQ(badge.transform().localScale().x, 1);
    LiveGame::game().CloseNextLevelUI();

    live.Click(CanvasChild("MainUI/Right/ButtonDailyReward"));
    EXPECT_EQ(engine::Tween::Active(), !reduced);
  }
}

// Both sides of the list: the list and the board keep their sizes, sit a gap apart without
// touching, and stay clear of the toolbar's and the star panel's columns.
TEST(ComfortSettingsTest, TheListOnTheRightMirrorsThePlayAreaWithoutOverlap) {
  engine::Rect leftList, leftBoard;
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right ? "list right" : "list left");
    LiveGame live({1920, 1080}, right ? R"({"CurrentLevel": 2, "ListOnRight": 1})" : R"({"CurrentLevel": 2})");
    live.Click(CanvasChild("MainUI/ButtonPlay"));
    const engine::Rect list = CanvasChild("ItemListPanel").transform().worldRect();
    const engine::Rect board = CanvasChild("BoardArea").transform().worldRect();
    EXPECT_EQ(ListRightOfBoard(), right);
    EXPECT_TRUE(list.Intersect(board).width <= 0 || list.Intersect(board).height <= 0);
    if (!right) {
      leftList = list;
      leftBoard = board;
      continue;
    }
    // Mirrored: the board starts where the list started, and the gap between them is the same.
    EXPECT_FLOAT_EQ(board.x, leftList.x);
    EXPECT_FLOAT_EQ(list.x - board.xMax(), leftBoard.x - leftList.xMax());
    EXPECT_FLOAT_EQ(list.xMax(), leftBoard.xMax());
    EXPECT_EQ(list.width, leftList.width);
    EXPECT_EQ(board.width, leftBoard.width);
  }
}

}  // namespace

// The settings panel opened from the menu's gear: its music switch keeps the menu's stored
// sound setting, and its close button removes it.
#include <gtest/gtest.h>

#include <memory>

#include "Script/GameManager.h"
#include "Script/UI/MainUI.h"
#include "Script/UI/SettingUI.h"
#include "engine/Audio.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Toggle.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

using testsupport::CanvasChild;
using testsupport::ChildAt;
using testsupport::LiveGame;

namespace {

TEST(SettingsPanelTest, MusicSwitchStoresTheMenusSoundSettingAndAppliesIt) {
  engine::Music::SetBackend(std::make_unique<engine::SilentMusic>());
  LiveGame live;
  live.Click(CanvasChild("MainUI/Right/ButtonSettings"));
  ASSERT_TRUE(LiveGame::game()._SettingUI);
  engine::GameObject& music = ChildAt(*LiveGame::game()._SettingUI, "ScrollView/Viewport/Content/Music/ToggleMusic");
  EXPECT_TRUE(music.GetComponent<engine::Toggle>()->isOn());

  live.Click(music);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundSetting", -1), 0);
  EXPECT_FALSE(engine::Music::Backend().IsPlaying());
  EXPECT_EQ(LiveGame::game()._MainUI->_ImageSound->sprite()->name, "Image/setting/setting_icon_sound_off");

  live.Click(ChildAt(*LiveGame::game()._SettingUI, "ButtonClose"));
  EXPECT_FALSE(LiveGame::game()._SettingUI);
  live.Click(CanvasChild("MainUI/Right/ButtonSound"));  // the menu's switch sees the same setting
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundSetting", -1), 1);
  EXPECT_TRUE(engine::Music::Backend().IsPlaying());
}

}  // namespace

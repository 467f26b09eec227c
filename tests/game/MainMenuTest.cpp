// The main menu on the real scene: level display, daily reward with its flying star, the sound
// switch and the stored settings it reads at start-up.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

#include "Script/GameManager.h"
#include "Script/UI/GameToolUI.h"
#include "Script/UI/MainUI.h"
#include "Script/UI/StarInfoUI.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

using testsupport::CanvasChild;
using testsupport::LiveGame;

namespace {

// A fresh silent music player and a pinned calendar for every test.
class MainMenuTest : public ::testing::Test {
 protected:
  // Both are process-wide and are set before the test body builds its LiveGame, so start-up
  // already sees them. The pinned day, 5 January 2026, is what makes today's reward stamp
  // "20260105" in the tests below.
  MainMenuTest() {
    engine::Music::SetBackend(std::make_unique<engine::SilentMusic>());
    engine::Calendar::SetToday(engine::LocalDate{2026, 1, 5});
  }
  // Takes back the pinned day and the quit request, which would otherwise carry over into later
  // tests of the same process. The music player needs no reset here, as the constructor puts in a
  // new one each time.
  ~MainMenuTest() override {
    engine::Calendar::SetToday(std::nullopt);
    engine::Application::ClearQuit();
  }

  static MainUI& Menu() { return *LiveGame::game()._MainUI; }
  static bool Shown(const engine::Ref<engine::Image>& image) { return image->gameObject().activeSelf(); }
  // An image without a sprite gives an empty name, so a comparison fails cleanly instead of
  // following a null sprite.
  static std::string SpriteName(const engine::Image& image) { return image.sprite() ? image.sprite()->name : ""; }
  static std::string StarPanelText() { return LiveGame::game()._StarInfoUI->_TextStarInfo->text(); }
  // What the preference file on disk holds under `key`.
  static nlohmann::json Saved(const LiveGame& live, const char* key) {
    // Reads the file rather than PlayerPrefs, which tells a saved value from one that is only set
    // in memory. A missing key comes back as JSON null, so comparing it with a number fails
    // without throwing.
    return nlohmann::json::parse(live.dataDir().Read("prefs.json")).value(key, nlohmann::json());
  }
};

// The reward is credited and saved at the tap, so closing the game during the flight loses
// nothing; the flying star only shows it.
TEST_F(MainMenuTest, FirstDailyRewardIsSavedAtTheTapThenFliesTheStarAndASecondPressOnlyLogs) {
  LiveGame live;
  MainUI& menu = Menu();
  const engine::Vector3 home = menu._ImgStar->transform().position();
  EXPECT_FALSE(Shown(menu._ImageCollect));
  EXPECT_FALSE(Shown(menu._ImgStar));

  live.Click(CanvasChild("MainUI/Right/ButtonDailyReward"));
  EXPECT_EQ(Saved(live, "DailyReward"), "20260105");
  EXPECT_EQ(Saved(live, "LevelStar"), 104);
  EXPECT_EQ(LiveGame::game()._nLevelStar, 104);
  EXPECT_EQ(StarPanelText(), "104");
  EXPECT_TRUE(Shown(menu._ImageCollect));
  EXPECT_TRUE(Shown(menu._ImgStar));
  live.runtime().Step(30);  // half a second: still in flight
  EXPECT_TRUE(Shown(menu._ImgStar));
  EXPECT_NE(menu._ImgStar->transform().position(), home);

  live.runtime().Step(65);
  EXPECT_EQ(LiveGame::game()._nLevelStar, 104) << "the arrival adds nothing more";
  EXPECT_FALSE(Shown(menu._ImgStar));
  EXPECT_EQ(menu._ImgStar->transform().position(), home);

  live.Click(CanvasChild("MainUI/Right/ButtonDailyReward"));
  live.runtime().Step(100);
  EXPECT_EQ(live.log().Count("Aready Add"), 1u);
  EXPECT_FALSE(Shown(menu._ImgStar));
  EXPECT_EQ(LiveGame::game()._nLevelStar, 104);
}

// Stamps carry a four-digit year and a two-digit month and day: 15 January and 5 November
// no longer share one, so an old unpadded stamp never blocks a day's reward.
TEST_F(MainMenuTest, OnlyTodaysPaddedStampCountsAsTaken) {
  struct Case {
    const char* stored;
    bool taken;
  };
  // With today at 5 January, only the first stamp matches. "2026115" is the unpadded form that
  // both 15 January and 5 November would give, "202615" is today without padding, and "20261105"
  // is 5 November with it.
  for (const Case& c : {Case{"20260105", true}, Case{"2026115", false}, Case{"202615", false}, Case{"20261105", false}}) {
    SCOPED_TRACE(c.stored);
    LiveGame live({1920, 1080}, std::string(R"({"DailyReward": ")") + c.stored + "\"}");
    EXPECT_EQ(Shown(Menu()._ImageCollect), c.taken);
    live.Click(CanvasChild("MainUI/Right/ButtonDailyReward"));
    live.runtime().Step(100);
    EXPECT_EQ(LiveGame::game()._nLevelStar, c.taken ? 99 : 104);
    // Holds in both outcomes: a taken stamp is left as it is, and an old one is overwritten by the
    // press.
    EXPECT_EQ(engine::PlayerPrefs::GetString("DailyReward"), "20260105");
  }
}

// Left open over midnight, the menu offers the new day's reward; the wait for midnight is the
// only thing due on an idle menu.
TEST_F(MainMenuTest, ANewDayOffersTheRewardAgainWhileTheGameRuns) {
  engine::Calendar::SetToday(engine::LocalDate{2026, 1, 5}, 3.0);
  LiveGame live;
  live.Click(CanvasChild("MainUI/Right/ButtonDailyReward"));
  live.runtime().Step(100);  // the star lands
  ASSERT_EQ(LiveGame::game()._nLevelStar, 104);
  EXPECT_TRUE(Shown(Menu()._ImageCollect));

  engine::Calendar::SetToday(engine::LocalDate{2026, 1, 6});
  live.runtime().Step(120);  // past midnight
  EXPECT_FALSE(Shown(Menu()._ImageCollect));
  const std::optional<double> due = live.runtime().engine().SecondsUntilDue();
  ASSERT_TRUE(due);
  EXPECT_NEAR(*due, 12 * 3600, 1) << "asleep until the next midnight";

  live.Click(CanvasChild("MainUI/Right/ButtonDailyReward"));
  live.runtime().Step(100);
  EXPECT_EQ(LiveGame::game()._nLevelStar, 109);
  EXPECT_EQ(engine::PlayerPrefs::GetString("DailyReward"), "20260106");
}

TEST_F(MainMenuTest, SoundButtonFlipsTheStoredSettingAndTheMusic) {
  LiveGame live;
  EXPECT_TRUE(engine::Music::Backend().IsPlaying());
  EXPECT_EQ(SpriteName(*Menu()._ImageSound), "Image/setting/setting_icon_sound_on");

  live.Click(CanvasChild("MainUI/Right/ButtonSound"));
  // The default of -1 keeps a missing key from passing for a stored 0.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundSetting", -1), 0);
  EXPECT_FALSE(engine::Music::Backend().IsPlaying());
  EXPECT_EQ(SpriteName(*Menu()._ImageSound), "Image/setting/setting_icon_sound_off");
  EXPECT_TRUE(live.log().Contains("GameManager.ins._nSoundSetting = 0"));

  live.Click(CanvasChild("MainUI/Right/ButtonSound"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundSetting", -1), 1);
  EXPECT_TRUE(engine::Music::Backend().IsPlaying());
  // SetSound saves the store each time.
  EXPECT_EQ(Saved(live, "SoundSetting"), 1);
}

TEST_F(MainMenuTest, AnImpossibleSoundSettingReadsAsMusicOnWithAWarning) {
  LiveGame live({1920, 1080}, R"({"SoundSetting": 2})");
  EXPECT_TRUE(engine::Music::Backend().IsPlaying());
  EXPECT_EQ(LiveGame::game()._nSoundSetting, 1);
  EXPECT_TRUE(live.log().ContainsAt(engine::LogLevel::Warning, "\"SoundSetting\" holds 2"));

  live.Click(CanvasChild("MainUI/Right/ButtonSound"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundSetting", -1), 0);
  EXPECT_FALSE(engine::Music::Backend().IsPlaying());
}

TEST_F(MainMenuTest, LevelDisplayCountsTheFortyLevelsAndFollowsTheReturn) {
  LiveGame live({1920, 1080}, R"({"CurrentLevel": 12})");
  EXPECT_EQ(Menu()._TextLevel->text(), "Level 12 of 40");

  live.Click(CanvasChild("MainUI/ButtonPlay"));
  EXPECT_FALSE(Menu().gameObject().activeSelf());
  LiveGame::game()._nCurrentLevel = 13;  // reached, as Next Level stores it
  engine::PlayerPrefs::SetInt("CurrentLevel", 13);
  live.Click(LiveGame::game()._GameToolUI->_BtnExit->gameObject());
  EXPECT_TRUE(Menu().gameObject().activeSelf());
  EXPECT_EQ(Menu()._TextLevel->text(), "Level 13 of 40");

  // A level made in the editor, past the forty, by its number alone.
  LiveGame::game()._nCurrentLevel = 41;
  Menu().SetShowLevel();
  EXPECT_EQ(Menu()._TextLevel->text(), "Level 41");
}

TEST_F(MainMenuTest, GetStarsOpensHowStarsAreEarned) {
  LiveGame live;
  live.Click(CanvasChild("MainUI/Center/StarInfo/ButtonAddStar"));
  EXPECT_TRUE(LiveGame::game()._GetStarsUI);
  EXPECT_EQ(LiveGame::game()._nLevelStar, 99);
}

TEST_F(MainMenuTest, QuitSavesTheStoreThenEndsTheApplication) {
  LiveGame live;
  engine::PlayerPrefs::SetInt("CurrentLevel", 7);  // a write waiting for the next save
  live.Click(CanvasChild("MainUI/TopAd/ButtonQuit"));
  EXPECT_TRUE(engine::Application::QuitRequested());
  // Looks at the file on disk: the 7 was only set, never saved by the test, so it can be there
  // only if quitting saved the store.
  EXPECT_EQ(Saved(live, "CurrentLevel"), 7);
}

TEST_F(MainMenuTest, StoredBackgroundOutsideTheGalleryReadsAsTheFirstWithAWarning) {
  LiveGame live({1920, 1080}, R"({"GameBg": 12})");
  EXPECT_EQ(SpriteName(*Menu()._ImageBg), "Image/bg/bg0");
  EXPECT_TRUE(live.log().ContainsAt(engine::LogLevel::Warning, "\"GameBg\" holds 12"));
  EXPECT_TRUE(Menu()._BtnPlay);  // start-up went on to the buttons
}

}  // namespace

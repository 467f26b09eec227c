// Language selection: every run starts in the locale at position 1, the panel's buttons pick a
// locale by position, and stored or remembered choices that cannot be used change nothing.
#include <gtest/gtest.h>

#include <string>

#include "Script/GameManager.h"
#include "Script/LanguageManager.h"
#include "Script/UI/MainUI.h"
#include "engine/HeadlessRuntime.h"
#include "engine/Localization.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui/Text.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

using testsupport::CanvasChild;
using testsupport::LiveGame;

namespace {

const engine::Locale& LocaleAt(int position) { return engine::LocalizationSettings::AvailableLocales().at(position); }
const engine::Locale& Selected() { return *engine::LocalizationSettings::SelectedLocale(); }
bool PanelShown() { return CanvasChild("MainUI/LanguagePanel").activeSelf(); }

TEST(LanguageSelectionTest, EveryStartEndsInThePositionOneLocaleWhateverWasStored) {
  for (const char* stored : {"{}", R"({"LanguageIndex": 7})", R"({"LanguageIndex": 0})", R"({"LanguageIndex": 99})"}) {
    SCOPED_TRACE(stored);
    LiveGame live({1920, 1080}, stored);
    EXPECT_EQ(Selected(), LocaleAt(1));
    EXPECT_EQ(Selected().name, "English (en)");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LanguageIndex"), 1);
    EXPECT_FALSE(PanelShown());
  }
}

TEST(LanguageSelectionTest, TheLanguageButtonShowsAndHidesThePanel) {
  LiveGame live;
  live.Click(CanvasChild("MainUI/Right/ButtonLocalization"));
  EXPECT_TRUE(PanelShown());
  live.Click(CanvasChild("MainUI/Right/ButtonLocalization"));
  EXPECT_FALSE(PanelShown());
}

TEST(LanguageSelectionTest, TheEighthButtonSelectsPositionSevenStoresItAndClosesThePanel) {
  LiveGame live;
  engine::GameObject& eighth = CanvasChild("MainUI/LanguagePanel/Buttons/ButtonLanguage7");
  EXPECT_EQ(testsupport::ChildAt(eighth, "Text").GetComponent<engine::Text>()->text(), LocaleAt(7).nativeName);

  live.Click(CanvasChild("MainUI/Right/ButtonLocalization"));
  live.Click(eighth);
  EXPECT_EQ(Selected(), LocaleAt(7));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LanguageIndex"), 7);
  EXPECT_FALSE(PanelShown());
  // The menu's captions follow the new language.
  live.runtime().Step();
  EXPECT_EQ(CanvasChild("MainUI/ButtonPlay/Text").GetComponent<engine::Text>()->text(),
            engine::LocalizationSettings::GetLocalizedString("NewTable", "Play"));
  EXPECT_NE(CanvasChild("MainUI/ButtonPlay/Text").GetComponent<engine::Text>()->text(), "Play");
}

TEST(LanguageSelectionTest, SwitchHandlersLeaveThePanelAndTheStoredChoice) {
  LiveGame live;
  LanguageManager& languages = *engine::GameObject::Find("LanguageManager")->GetComponent<LanguageManager>();
  live.Click(CanvasChild("MainUI/Right/ButtonLocalization"));
  languages.SwitchChinese1();
  EXPECT_EQ(Selected(), LocaleAt(0));
  languages.SwitchEnglish();
  EXPECT_EQ(Selected(), LocaleAt(1));
  languages.SwitchChinese();
  EXPECT_EQ(Selected().name, "Chinese (Simplified) (zh)");
  languages.SwitchEnglish1();
  EXPECT_EQ(Selected(), LocaleAt(1));
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LanguageIndex"), 1);
}

// On its own (no menu to override it), the manager restores the stored position; one outside
// the list is logged and selects nothing, as does a remembered locale not found yet.
class LanguageManagerAlone : public ::testing::Test {
 protected:
  LanguageManagerAlone() {
    engine::PlayerPrefs::Reset();
    engine::LocalizationSettings::Reset();
    engine::LocalizationSettings::SetFolder(std::string(INLAY_ASSETS_DIR) + "/Localization");
  }
  ~LanguageManagerAlone() override {
    engine::PlayerPrefs::Reset();
    engine::LocalizationSettings::Reset();
  }
  LanguageManager& Start() {
    runtime.Load([this](engine::Scene& scene) { manager = scene.CreateRoot("Languages")->AddComponent<LanguageManager>(); });
    runtime.Step();
    return *manager;
  }

  engine::HeadlessRuntime runtime;
  LanguageManager* manager = nullptr;
  engine::LogCapture log;
};

TEST_F(LanguageManagerAlone, RestoresTheStoredPosition) {
  engine::PlayerPrefs::SetInt("LanguageIndex", 9);
  EXPECT_EQ(Start()._nLanguageIndex, 9);
  EXPECT_EQ(Selected(), LocaleAt(9));
}

TEST_F(LanguageManagerAlone, AStoredPositionOutsideTheListReadsAsTheDefaultWithAWarning) {
  engine::PlayerPrefs::SetInt("LanguageIndex", 16);
  Start();
  ASSERT_NE(engine::LocalizationSettings::SelectedLocale(), nullptr);
  EXPECT_EQ(*engine::LocalizationSettings::SelectedLocale(), LocaleAt(3));
  EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "\"LanguageIndex\" holds 16"));
}

TEST_F(LanguageManagerAlone, RemembersChineseAndEnglishOnceTheServiceIsReady) {
  LanguageManager& languages = Start();
  ASSERT_TRUE(languages._chineseLocale);
  ASSERT_TRUE(languages._englishLocale);
  EXPECT_EQ(*languages._chineseLocale, LocaleAt(0));
  EXPECT_EQ(*languages._englishLocale, LocaleAt(1));
}

TEST_F(LanguageManagerAlone, SwitchChineseWithNothingRememberedLogsAndSelectsNothing) {
  engine::PlayerPrefs::SetInt("LanguageIndex", 5);
  LanguageManager& languages = Start();
  languages._chineseLocale.reset();  // as before the service's operation completes
  languages.SwitchChinese();
  EXPECT_EQ(Selected(), LocaleAt(5));
  EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "No locale to select"));
}

}  // namespace

// Language selection: the panel's buttons pick a locale by position and the choice is saved and
// selected again before the next start's first frame; without a usable choice the system's
// languages pick the nearest locale; remembered choices that cannot be used change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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

// The position is an index into the available locales, the same number that is stored under
// "LanguageIndex".
const engine::Locale& LocaleAt(int position) { return engine::LocalizationSettings::AvailableLocales().at(position); }
// Requires a selected locale, since the pointer is null when there is none. Tests that expect no
// selection compare the pointer itself.
const engine::Locale& Selected() { return *engine::LocalizationSettings::SelectedLocale(); }
bool PanelShown() { return CanvasChild("MainUI/LanguagePanel").activeSelf(); }

std::string PlayCaption() { return CanvasChild("MainUI/ButtonPlay/Text").GetComponent<engine::Text>()->text(); }

// A language picked on the panel is on disk at once; the next start has it selected, captions
// included, by the end of its first frame, the first one drawn.
TEST(LanguageSelectionTest, AChosenLanguageIsSavedAndShownFromTheNextStartsFirstFrame) {
  std::string saved;
  {
    LiveGame live;
    live.Click(CanvasChild("MainUI/Right/ButtonLocalization"));
    live.Click(CanvasChild("MainUI/LanguagePanel/Buttons/ButtonLanguage9"));
    saved = live.dataDir().Read("prefs.json");
  }
  EXPECT_EQ(nlohmann::json::parse(saved).value("LanguageIndex", -1), 9);

  LiveGame restarted({1920, 1080}, saved, {}, {"de-DE"});
  EXPECT_EQ(Selected(), LocaleAt(9)) << "the stored choice wins over the system's language";
  EXPECT_EQ(Selected().code, "ru");
  EXPECT_EQ(PlayCaption(), "Играть");
  EXPECT_FALSE(PanelShown());
}

struct SystemCase {
  std::vector<std::string> languages;
  const char* code;
};

// With nothing stored, the first of the system's languages that a locale serves picks it.
TEST(LanguageSelectionTest, AFirstStartSpeaksTheNearestOfTheSystemsLanguages) {
  for (const SystemCase& c : {SystemCase{{"zh-TW"}, "zh-Hant"}, SystemCase{{"pt-BR"}, "pt"},
                              SystemCase{{"sv-SE", "pl-PL"}, "pl"}, SystemCase{{"sv-SE"}, "en"}, SystemCase{{}, "en"}}) {
    SCOPED_TRACE(c.code);
    LiveGame live({1920, 1080}, {}, {}, c.languages);
    EXPECT_EQ(Selected().code, c.code);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LanguageIndex")) << "only the player's own choice is stored";
  }
}

// A stored value that is no position of the list falls back as a first start does, with one
// warning naming the key.
TEST(LanguageSelectionTest, AStoredValueThatIsNoPositionFallsBackToTheSystemsLanguage) {
  for (const char* stored : {R"({"LanguageIndex": 16})", R"({"LanguageIndex": -1})", R"({"LanguageIndex": "ru"})"}) {
    SCOPED_TRACE(stored);
    LiveGame live({1920, 1080}, stored, {}, {"fr-CA"});
    EXPECT_EQ(Selected().code, "fr");
    const auto& lines = live.log().Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::LogLine& line) {
                              return line.level == engine::LogLevel::Warning &&
                                     line.message.find("\"LanguageIndex\"") != std::string::npos;
                            }),
              1);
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
  // Button names count from zero, so the eighth ends in 7. The lookup works although the panel is
  // still hidden.
  engine::GameObject& eighth = CanvasChild("MainUI/LanguagePanel/Buttons/ButtonLanguage7");
  EXPECT_EQ(testsupport::ChildAt(eighth, "Text").GetComponent<engine::Text>()->text(), LocaleAt(7).nativeName);

  // The panel has to be opened first, because a button in an inactive panel receives no clicks.
  live.Click(CanvasChild("MainUI/Right/ButtonLocalization"));
  live.Click(eighth);
  EXPECT_EQ(Selected(), LocaleAt(7));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LanguageIndex"), 7);
  EXPECT_FALSE(PanelShown());
  // The menu's captions follow the new language.
  live.runtime().Step();
  EXPECT_EQ(CanvasChild("MainUI/ButtonPlay/Text").GetComponent<engine::Text>()->text(),
            engine::LocalizationSettings::GetLocalizedString("NewTable", "Play"));
  // Guards the comparison above, which would also pass if the lookup merely returned the English
  // caption.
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
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("LanguageIndex"));
}

// On its own (no menu to override it), the manager restores the stored position; one outside
// the list is logged and selects nothing, as does a remembered locale not found yet.
class LanguageManagerAlone : public ::testing::Test {
 protected:
  // Preferences and localization are static state shared by the whole process, so both are reset
  // before and after each test. The folder is set last so that the reset cannot undo it.
  LanguageManagerAlone() {
    engine::PlayerPrefs::Reset();
    engine::LocalizationSettings::Reset();
    engine::LocalizationSettings::SetFolder(std::string(INLAY_ASSETS_DIR) + "/Localization");
  }
  ~LanguageManagerAlone() override {
    engine::PlayerPrefs::Reset();
    engine::LocalizationSettings::Reset();
  }
  // Kept apart from the constructor so that a test can store a position first: the manager reads
  // it while starting. Call it once per test.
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

TEST_F(LanguageManagerAlone, RemembersChineseAndEnglishOnceTheServiceIsReady) {
  LanguageManager& languages = Start();
  // Both must hold a value before they are dereferenced below, hence assertions that stop the
  // test.
  ASSERT_TRUE(languages._chineseLocale);
  ASSERT_TRUE(languages._englishLocale);
  EXPECT_EQ(*languages._chineseLocale, LocaleAt(0));
  EXPECT_EQ(*languages._englishLocale, LocaleAt(1));
}

TEST_F(LanguageManagerAlone, SwitchChineseWithNothingRememberedLogsAndSelectsNothing) {
  // A stored position of 5 gives a known selection that is neither Chinese nor English, so an
  // unwanted switch would be noticed.
  engine::PlayerPrefs::SetInt("LanguageIndex", 5);
  LanguageManager& languages = Start();
  languages._chineseLocale.reset();  // as before the service's operation completes
  languages.SwitchChinese();
  EXPECT_EQ(Selected(), LocaleAt(5));
  EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "No locale to select"));
}

}  // namespace

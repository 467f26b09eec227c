/*
 * Runs the localisation service on a locale list and string tables written to a temporary folder.
 * A worker loads them and posts its completion to MainLoopQueue, so an operation becomes done only
 * when the test drains that queue. The service and the queue outlive a single test, so the fixture
 * sets the folder before each one and resets and drains after it. Warnings and errors are read
 * back through LogCapture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/MainLoopQueue.h"
#include "support/TempDir.h"

namespace {

using engine::LocalizationSettings;
using engine::LogCapture;
using engine::LogLevel;
using engine::MainLoopQueue;

// The order counts: the tests select by index, 0 for zh-Hans, 1 for en and 2 for de.
constexpr const char* kLocales = R"json({"locales": [
  {"code": "zh-Hans", "name": "Chinese (Simplified) (zh)", "nativeName": "简体中文", "fontLanguage": "zh-cn"},
  {"code": "en", "name": "English (en)", "nativeName": "English", "fontLanguage": "en"},
  {"code": "de", "name": "German (de)", "nativeName": "Deutsch", "fontLanguage": "de"}
]})json";

class LocalizationTest : public ::testing::Test {
 protected:
  // The gaps are deliberate: Chinese has the table but lacks "Already", while German has no table,
  // so a missing key and a missing table can be told apart.
  void SetUp() override {
    dir.Write("Locales.json", kLocales);
    dir.Write("NewTable/en.json", R"({"Level": "Level", "Already": "Already taken"})");
    dir.Write("NewTable/zh-Hans.json", R"({"Level": "关卡"})");
    LocalizationSettings::SetFolder(dir.path());
  }
  // The drain follows Reset so that a completion still in the queue finds its operation abandoned
  // and is not carried into the next test.
  void TearDown() override {
    LocalizationSettings::Reset();
    MainLoopQueue::Drain();
  }

  // Waits for the worker's completion to be posted, without touching the service.
  static bool WaitForPostedCompletion() {
    // Gives up after 5000 sleeps of a millisecond, at least five seconds, so a worker that never
    // posts fails the test instead of hanging it.
    for (int i = 0; i < 5000 && MainLoopQueue::Empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return !MainLoopQueue::Empty();
  }

  testsupport::TempDir dir;
  LogCapture log;
};

TEST_F(LocalizationTest, InitialisationCompletesOnlyWhenTheMainLoopDrainsItsQueue) {
  const auto operation = LocalizationSettings::InitializationOperation();
  // A second call hands out the operation already under way.
  EXPECT_EQ(LocalizationSettings::InitializationOperation(), operation);
  int completions = 0;
  operation->OnCompleted([&completions](engine::AsyncOperation&) { ++completions; });

  ASSERT_TRUE(WaitForPostedCompletion());
  EXPECT_FALSE(operation->IsDone());
  EXPECT_EQ(completions, 0);

  MainLoopQueue::Drain();
  EXPECT_TRUE(operation->IsDone());
  EXPECT_EQ(completions, 1);
  const auto& locales = LocalizationSettings::AvailableLocales();
  ASSERT_EQ(locales.size(), 3u);
  EXPECT_EQ(locales[0].name, "Chinese (Simplified) (zh)");
  EXPECT_EQ(locales[0].nativeName, "简体中文");
  EXPECT_EQ(locales[1].name, "English (en)");
  EXPECT_EQ(locales[2].fontLanguage, "de");

  operation->OnCompleted([&completions](engine::AsyncOperation&) { ++completions; });  // already done: at once
  EXPECT_EQ(completions, 2);
}

TEST_F(LocalizationTest, SelectingBeforeTheWorkerFinishesSeesTheFullListButCompletionStillWaits) {
  const auto operation = LocalizationSettings::InitializationOperation();
  // Called without waiting for the worker: the selection must find the whole list however far the
  // loading has come.
  LocalizationSettings::SelectLocaleAt(1);
  ASSERT_NE(LocalizationSettings::SelectedLocale(), nullptr);
  EXPECT_EQ(LocalizationSettings::SelectedLocale()->code, "en");
  EXPECT_EQ(LocalizationSettings::AvailableLocales().size(), 3u);
  EXPECT_FALSE(operation->IsDone());

  MainLoopQueue::Drain();
  EXPECT_TRUE(operation->IsDone());
  // The late completion must not replace the selection made before it.
  EXPECT_EQ(LocalizationSettings::SelectedLocale()->code, "en");
}

TEST_F(LocalizationTest, AResetBeforeCompletionLeavesNothingBehindToRun) {
  const auto stale = LocalizationSettings::InitializationOperation();
  LocalizationSettings::Reset();
  // Whether or not the old worker's completion was posted before the reset, draining must not mark
  // the abandoned operation as done.
  MainLoopQueue::Drain();
  EXPECT_FALSE(stale->IsDone());

  LocalizationSettings::SetFolder(dir.path());
  const auto fresh = LocalizationSettings::InitializationOperation();
  EXPECT_NE(fresh, stale);
  ASSERT_TRUE(WaitForPostedCompletion());
  MainLoopQueue::Drain();
  EXPECT_TRUE(fresh->IsDone());
}

TEST_F(LocalizationTest, LookupsUseTheSelectedLocaleAndFallBackOnlyForAMissingTable) {
  LocalizationSettings::SelectLocaleAt(0);
  EXPECT_EQ(LocalizationSettings::GetLocalizedString("NewTable", "Level"), "关卡");

  // The Chinese table lacks the key: the key itself, with a single warning.
  EXPECT_EQ(LocalizationSettings::GetLocalizedString("NewTable", "Already"), "Already");
  // English does have this key, but it is not asked, because the Chinese table exists.
  EXPECT_EQ(LocalizationSettings::GetLocalizedString("NewTable", "Already"), "Already");
  EXPECT_EQ(log.Count("No translation for \"Already\" in table NewTable (zh-Hans)"), 1u);

  LocalizationSettings::SelectLocaleAt(2);  // German has no file for the table: English
  EXPECT_EQ(LocalizationSettings::GetLocalizedString("NewTable", "Already"), "Already taken");

  // Neither German nor English has this table, so the key comes back, and the warning names the
  // selected locale, not the fallback.
  EXPECT_EQ(LocalizationSettings::GetLocalizedString("OtherTable", "Level"), "Level");
  EXPECT_TRUE(log.Contains("No translation for \"Level\" in table OtherTable (de)"));
}

TEST_F(LocalizationTest, AnIndexOutsideTheListWarnsAndChangesNothing) {
  int changes = 0;
  const engine::Subscription subscription = LocalizationSettings::OnLocaleChanged([&changes] {
    ++changes;
    EXPECT_EQ(LocalizationSettings::SelectedLocale()->code, "en");  // listeners see the new locale
  });
  LocalizationSettings::SelectLocaleAt(1);
  EXPECT_EQ(changes, 1);

  // With three locales, 3 is the first index past the end and -1 lies just before the start.
  for (int index : {3, -1, 15}) {
    log.Clear();
    LocalizationSettings::SelectLocaleAt(index);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "Locale index " + std::to_string(index))) << index;
  }
  LocalizationSettings::SelectLocale(nullptr);
  // A locale that is not in the list is refused with a warning that quotes its code.
  const engine::Locale unknown{"xx", "Nowhere (xx)", "", ""};
  LocalizationSettings::SelectLocale(&unknown);
  EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "\"xx\""));

  EXPECT_EQ(LocalizationSettings::SelectedLocale()->code, "en");
  // Still the one change from above: refused selections do not call the listeners.
  EXPECT_EQ(changes, 1);
}

TEST_F(LocalizationTest, MalformedTablesAreLoggedWhenTheirLocaleIsFirstSelectedAndTreatedAsAbsent) {
  // The Chinese file breaks off and cannot be parsed, so the whole table counts as missing and
  // English serves instead. The German file parses but has a number where a string belongs, so
  // only "Level" is lost and "Already" still gives "Schon".
  dir.Write("NewTable/zh-Hans.json", R"({"Level": )");
  dir.Write("NewTable/de.json", R"({"Level": 5, "Already": "Schon"})");
  ASSERT_TRUE(LocalizationSettings::LoadNow());
  EXPECT_FALSE(log.ContainsAt(LogLevel::Error, "zh-Hans.json")) << "a language not chosen is not read";

  LocalizationSettings::SelectLocaleAt(0);
  EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "zh-Hans.json"));
  EXPECT_EQ(LocalizationSettings::GetLocalizedString("NewTable", "Level"), "Level");  // English instead
  LocalizationSettings::SelectLocaleAt(2);
  EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "\"Level\" of"));
  EXPECT_EQ(LocalizationSettings::GetLocalizedString("NewTable", "Already"), "Schon");

  // Broken JSON, a list at the top level, and a "locales" that is not a list. Each failed load
  // must also clear the list and the selection left by the successful load above, after which
  // lookups return the key.
  for (const char* settings : {"{\"locales\": ", "[]", "{\"locales\": 3}"}) {
    dir.Write("Locales.json", settings);
    log.Clear();
    EXPECT_FALSE(LocalizationSettings::LoadNow()) << settings;
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "Locales.json")) << settings;
    EXPECT_TRUE(LocalizationSettings::AvailableLocales().empty());
    EXPECT_EQ(LocalizationSettings::SelectedLocale(), nullptr);
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("NewTable", "Level"), "Level");
  }
}

}  // namespace

/*
 * Tests the preference store through its public calls and the files it leaves in a temporary
 * folder. A typical test plants a file or sets values, opens or saves, and then checks the
 * returned values, the captured log and the folder's entries together. The store is shared static
 * state, so Open starts a test's use of it and Reset must end it. Broken files, single bad values,
 * things that are not files and unwritable folders each have a group of cases, since each calls
 * for a different reaction.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/FileCalls.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "support/TempDir.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

// Gives each test its own folder and log. PlayerPrefs lives outside the fixture, so values would
// carry over into the next test without the reset.
class PlayerPrefsTest : public ::testing::Test {
 protected:
  // Runs before the members are destroyed, so the folder and the log capture still exist during
  // the reset.
  void TearDown() override { PlayerPrefs::Reset(); }

  testsupport::TempDir dir;
  LogCapture log;
};

TEST_F(PlayerPrefsTest, EmptyStoreGivesTheReadersDefaults) {
  PlayerPrefs::Open(dir.path(), "prefs.json");
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel", 1), 1);
  // The default belongs to the call, not the key: the store holds nothing that could supply 99.
  EXPECT_EQ(PlayerPrefs::GetInt("LevelStar", 99), 99);
  EXPECT_EQ(PlayerPrefs::GetString("DailyReward", "0"), "0");
  EXPECT_FALSE(PlayerPrefs::HasKey("CurrentLevel"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PlayerPrefsTest, SavedValuesComeBackAfterReopeningAsAFlatJsonObject) {
  PlayerPrefs::Open(dir.path(), "prefs.json");
  PlayerPrefs::SetInt("CurrentLevel", 2);
  PlayerPrefs::SetInt("LevelStar", 99);
  PlayerPrefs::SetInt("Lowest", INT32_MIN);
  PlayerPrefs::SetInt("Highest", INT32_MAX);
  PlayerPrefs::SetString("DailyReward", "20261223");
  PlayerPrefs::SetString("Name", "简体中文 \"quoted\"");
  PlayerPrefs::SetString("Empty", "");
  PlayerPrefs::SetInt("LevelStar", 98);  // a later write replaces the earlier one
  ASSERT_TRUE(PlayerPrefs::Save());

  // Comparing parsed values leaves key order and spacing open, while still checking that numbers
  // are stored as numbers and digits set as a string, such as "20261223", stay a string.
  EXPECT_EQ(nlohmann::json::parse(dir.Read("prefs.json")),
            nlohmann::json({{"CurrentLevel", 2}, {"LevelStar", 98}, {"Lowest", INT32_MIN}, {"Highest", INT32_MAX},
                            {"DailyReward", "20261223"}, {"Name", "简体中文 \"quoted\""}, {"Empty", ""}}));
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"prefs.json", "prefs.json.lock"}));

  // Drops the values in memory, so the checks below can be met only from the file.
  PlayerPrefs::Reset();
  PlayerPrefs::Open(dir.path(), "prefs.json");
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("LevelStar"), 98);
  EXPECT_EQ(PlayerPrefs::GetInt("Lowest"), INT32_MIN);
  EXPECT_EQ(PlayerPrefs::GetInt("Highest"), INT32_MAX);
  EXPECT_EQ(PlayerPrefs::GetString("DailyReward"), "20261223");
  EXPECT_EQ(PlayerPrefs::GetString("Name"), "简体中文 \"quoted\"");
  // An empty string is a stored value, not the absence of one.
  EXPECT_TRUE(PlayerPrefs::HasKey("Empty"));
  EXPECT_FALSE(PlayerPrefs::HasKey("currentlevel"));  // keys are case-sensitive
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PlayerPrefsTest, ReadingAKeyAsTheOtherTypeGivesTheDefaultWithOneWarning) {
  // The types are swapped on purpose: text under a key read as an integer, and an integer under a
  // key read as text.
  dir.Write("prefs.json", R"({"LevelStar": "many", "DailyReward": 20261223})");
  PlayerPrefs::Open(dir.path(), "prefs.json");
  EXPECT_EQ(PlayerPrefs::GetInt("LevelStar", 99), 99);
  EXPECT_EQ(PlayerPrefs::GetInt("LevelStar", 99), 99);
  EXPECT_EQ(PlayerPrefs::GetString("DailyReward", "0"), "0");
  // Reading the same key as the type it holds still works after the failed reads and adds no
  // warning.
  EXPECT_EQ(PlayerPrefs::GetString("LevelStar"), "many");

  size_t warnings = 0;
  for (const auto& line : log.Lines()) warnings += line.level == LogLevel::Warning;
  EXPECT_EQ(warnings, 2u);  // one per key, not per read
}

// A name for the test's title and a piece of JSON. One suite uses the contents as a whole file,
// another as the value of a single key.
struct CorruptCase {
  const char* what;
  const char* contents;
};

// Adds only the parameter interface, because PlayerPrefsTest already derives from ::testing::Test;
// TestWithParam would bring in that base a second time.
class CorruptPrefsTest : public PlayerPrefsTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptPrefsTest, IsSetAsideWithAWarningAndTheStoreStartsEmpty) {
  const std::string contents = GetParam().contents;
  dir.Write("prefs.json", contents);
  // An earlier set-aside file must not block the new one: the check below expects its contents to
  // be replaced.
  dir.Write("prefs.json.corrupt", "an older broken file");

  PlayerPrefs::Open(dir.path(), "prefs.json");

  EXPECT_FALSE(PlayerPrefs::HasKey("CurrentLevel"));
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel", 1), 1);
  EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "prefs.json"));
  EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.json")));
  EXPECT_EQ(dir.Read("prefs.json.corrupt"), contents);

  // Play goes on and the next save writes a good file.
  PlayerPrefs::SetInt("CurrentLevel", 3);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Reset();
  // Discards the warning from the first opening, so the final check sees only what the second one
  // logs.
  log.Clear();
  PlayerPrefs::Open(dir.path(), "prefs.json");
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 3);
  EXPECT_TRUE(log.Lines().empty());
}

// "Empty" is a file of zero bytes, which is not JSON, unlike an empty object. "[1, 2]" parses but
// has no keys to read. In "InvalidUtf8" the structure is sound and only the bytes inside the
// string are bad.
INSTANTIATE_TEST_SUITE_P(
    Files, CorruptPrefsTest,
    ::testing::Values(CorruptCase{"Truncated", R"({"CurrentLevel": 2, "LevelSt)"},
                      CorruptCase{"Empty", ""},
                      CorruptCase{"NotJson", "CurrentLevel=2"},
                      CorruptCase{"NotAnObject", "[1, 2]"},
                      CorruptCase{"InvalidUtf8", "{\"DailyReward\": \"\xff\xfe\"}"}),
    [](const auto& info) { return std::string(info.param.what); });

// Valid JSON, but one byte over the limit: not parsed at all.
TEST_F(PlayerPrefsTest, AFileOverTheSizeLimitIsSetAsideUnparsed) {
  const std::string padding(PlayerPrefs::kMaxFileBytes, 'x');
  dir.Write("prefs.json", R"({"CurrentLevel": 3, "Padding": ")" + padding + "\"}");
  PlayerPrefs::Open(dir.path(), "prefs.json");
  EXPECT_FALSE(PlayerPrefs::HasKey("CurrentLevel"));
  // The expected text spells out the limit, so a change to kMaxFileBytes has to be matched here.
  EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "larger than 1048576 bytes"));
  // The lock file appears although nothing was saved: setting a file aside is enough to create it.
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"prefs.json.corrupt", "prefs.json.lock"}));
}

class BadKeyTest : public PlayerPrefsTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(BadKeyTest, FallsBackAloneAndTheOtherKeysAreKept) {
  // The case's text is spliced in as a bare value, so "2.5" gives "GameBg": 2.5. Good keys stand
  // on both sides of it, which shows that loading goes on past the bad one.
  dir.Write("prefs.json", std::string(R"({"CurrentLevel": 7, "LevelStar": 12, "GameBg": )") + GetParam().contents +
                              R"(, "DailyReward": "20261223"})");
  PlayerPrefs::Open(dir.path(), "prefs.json");

  EXPECT_EQ(PlayerPrefs::GetInt("GameBg", 0), 0);
  // The zero above could have been read from the file; this shows that the key was dropped
  // altogether.
  EXPECT_FALSE(PlayerPrefs::HasKey("GameBg"));
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("LevelStar"), 12);
  EXPECT_EQ(PlayerPrefs::GetString("DailyReward"), "20261223");
  // Exactly one line in total, so neither the reads above nor the good keys may log anything.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "\"GameBg\""));
  // One bad value does not condemn the file: it stays in place, and opening it leaves no lock
  // file.
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"prefs.json"});
}

INSTANTIATE_TEST_SUITE_P(Values, BadKeyTest,
                         ::testing::Values(CorruptCase{"Fraction", "2.5"}, CorruptCase{"Beyond32Bits", "2147483648"},
                                           CorruptCase{"Below32Bits", "-2147483649"}, CorruptCase{"Boolean", "true"},
                                           CorruptCase{"Null", "null"}, CorruptCase{"Nested", R"({"value": 2})"},
                                           CorruptCase{"List", "[2]"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PlayerPrefsTest, AnIntegerOutsideItsRangeGivesTheDefaultWithOneWarningNamingTheKey) {
  dir.Write("prefs.json", R"({"GameBg": 37, "SoundSetting": 0, "LanguageIndex": "five"})");
  PlayerPrefs::Open(dir.path(), "prefs.json");
  EXPECT_EQ(PlayerPrefs::GetIntInRange("GameBg", 0, 0, 11), 0);
  EXPECT_EQ(PlayerPrefs::GetIntInRange("GameBg", 0, 0, 11), 0);
  // The stored 0 lies within 0 to 1 and wins over the default of 1, without a warning.
  EXPECT_EQ(PlayerPrefs::GetIntInRange("SoundSetting", 1, 0, 1), 0);
  EXPECT_EQ(PlayerPrefs::GetIntInRange("LanguageIndex", 3, 0, 15), 3);
  EXPECT_EQ(PlayerPrefs::GetIntInRange("Missing", 4, 0, 1), 4);  // a default need not lie in the range
  // One line for GameBg, though it was read twice, and one for LanguageIndex, which holds text.
  // The absent key is silent, and its default of 4 is returned without being clamped to 1.
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "\"GameBg\" holds 37"));
  EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "\"LanguageIndex\""));
}

// Something other than a file at the preferences' place is not read (a FIFO would block the
// start for good) and not moved; a save replaces what can be replaced.
struct NotAFileCase {
  const char* what;
  bool (*plant)(const std::string& prefsPath);  // false where the file system cannot hold it
  // A file can be renamed over a FIFO or a symbolic link but not over a folder, so a save succeeds
  // for the first two only.
  bool savable;
};

class NotAFileTest : public PlayerPrefsTest, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(NotAFileTest, IsLeftUnreadAndTheStoreStartsEmpty) {
  const std::string prefs = dir.File("prefs.json");
  if (!GetParam().plant(prefs)) GTEST_SKIP() << "this file system cannot hold " << GetParam().what;
  PlayerPrefs::Open(dir.path(), "prefs.json");

  EXPECT_FALSE(PlayerPrefs::HasKey("CurrentLevel"));
  EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "are not read"));
  // Setting aside is for files with bad contents; whatever was planted here is not moved.
  EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.json.corrupt")));
  PlayerPrefs::SetInt("CurrentLevel", 4);
  EXPECT_EQ(PlayerPrefs::Save(), GetParam().savable);
  if (GetParam().savable) {
    // symlink_status looks at the link itself. Plain status would follow it and could not tell a
    // replaced link from one that was written through.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(prefs)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, NotAFileTest,
    ::testing::Values(NotAFileCase{"Folder", [](const std::string& p) { return std::filesystem::create_directory(p); }, false},
                      NotAFileCase{"Fifo",
                                   [](const std::string& p) {
                                     return mkfifo(p.c_str(), 0600) == 0 && std::filesystem::is_fifo(p);
                                   },
                                   true},
                      NotAFileCase{"LinkToADevice",
                                   [](const std::string& p) {
                                     // Reading through this link would deliver zero bytes without
                                     // end, so the store has to notice what the link leads to
                                     // before it reads.
                                     std::filesystem::create_symlink("/dev/zero", p);
                                     return true;
                                   },
                                   true}),
    [](const auto& info) { return std::string(info.param.what); });

// Counts the files renamed into place: one for every file written.
class CountingCalls : public engine::FileCalls {
 public:
  // Counts and then passes the call on, so the file really is put in place and later reads find
  // it.
  int Rename(const char* from, const char* to) override {
    ++written;
    return FileCalls::Rename(from, to);
  }
  int written = 0;
};

// The game saves at every start; a file that holds the values already is not written (and synced)
// again, whether it was read or saved last.
TEST_F(PlayerPrefsTest, ASaveThatWouldWriteTheSameAgainWritesNothing) {
  PlayerPrefs::Open(dir.path(), "prefs.json");
  PlayerPrefs::SetInt("CurrentLevel", 3);
  ASSERT_TRUE(PlayerPrefs::Save());
  CountingCalls calls;
  // Installed after the first save, so that one is not counted. The counter is declared before
  // this object and therefore outlives it.
  const engine::ScopedFileCalls counting(calls);
  EXPECT_TRUE(PlayerPrefs::Save());
  // Setting the value already stored must not make the next save write.
  PlayerPrefs::SetInt("CurrentLevel", 3);
  EXPECT_TRUE(PlayerPrefs::Save());
  // Now the contents are known from reading instead of saving, and the save must still be skipped.
  PlayerPrefs::Open(dir.path(), "prefs.json");
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(calls.written, 0);

  PlayerPrefs::SetInt("CurrentLevel", 4);
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(calls.written, 1);
  EXPECT_EQ(nlohmann::json::parse(dir.Read("prefs.json"))["CurrentLevel"], 4);

  // A file written by another hand is rewritten once in the game's own form.
  dir.Write("prefs.json", "{ \"CurrentLevel\": 4 }");
  // The value is 4 as before and only the spacing differs, yet the count goes from 1 to 2: equal
  // values are not enough to skip the write, the text has to match too.
  PlayerPrefs::Open(dir.path(), "prefs.json");
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(calls.written, 2);
}

TEST_F(PlayerPrefsTest, AFolderThatCannotBeWrittenIsLoggedAndValuesStayInMemory) {
  // A plain file where the folder should be: no permission trick, so it holds for root too.
  dir.Write("blocker", "not a folder");
  // A path below a plain file cannot be created, so saving must fail, while opening finds no
  // preferences and starts empty.
  PlayerPrefs::Open(dir.File("blocker/prefs"), "prefs.json");
  PlayerPrefs::SetInt("CurrentLevel", 7);

  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_EQ(log.Lines().size(), 1u) << "opening found nothing to warn about";
  EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "blocker/prefs"));
  // A failed save must not discard what the game has set.
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 7);
}

}  // namespace

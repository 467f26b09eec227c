// The real inlay binary on a data folder with links planted at the names it writes: the
// preferences, their lock, the file a broken one is moved to, the log and the log's older
// copy. Whatever the links point at stays as it was; the game plays and saves all the same.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "GameBinary.h"
#include "engine/Log.h"
#include "support/TempDir.h"

namespace acceptance {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::TempDir;

constexpr const char* kVictimText = "someone else's file\n";

class PlantedLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!kInlay) GTEST_SKIP() << kNoInlay;
  }

  // A link at `name` in the data folder to a file of its own outside it, holding `text`.
  void Plant(const std::string& name, const std::string& text = kVictimText) {
    fs::create_symlink(victims_.Write(name, text), data_.File(name));
    planted_.emplace(name, text);
  }

  // Ten frames: the menu's start-up saves the sound setting once.
  json Run() {
    const std::string dump = scratch_.File("state.json");
    run_ = RunChild(kInlay, {"--headless", "--frames", "10", "--data-dir", data_.path(), "--dump-state", dump},
                    scratch_.path(), kRunLimit);
    EXPECT_EQ(run_.exitCode, 0) << run_.errors;
    std::ifstream in(dump);
    return in ? json::parse(in) : json();
  }

  void ExpectVictimsUntouched() const {
    std::vector<std::string> expected;
    for (const auto& [name, text] : planted_) {
      expected.push_back(name);
      EXPECT_EQ(victims_.Read(name), text) << name;
    }
    EXPECT_EQ(victims_.Entries(), expected) << "a file was made through a link";
  }

  bool IsPlainFile(const std::string& name) const { return fs::is_regular_file(fs::symlink_status(data_.File(name))); }

  TempDir data_, victims_, scratch_;
  std::map<std::string, std::string> planted_;  // name → what its target holds
  ChildResult run_;
};

TEST_F(PlantedLinks, BesideABrokenPreferenceFile) {
  data_.Write("prefs.json", "{\"CurrentLevel\": 2, \"Lev");
  for (const char* name : {"prefs.json.lock", "prefs.json.corrupt", "inlay.log"}) Plant(name);

  const json dump = Run();
  EXPECT_EQ(dump.value("stars", -1), 99) << "starts from defaults";
  EXPECT_EQ(dump.value("savesFailing", true), false);
  ExpectVictimsUntouched();
  EXPECT_TRUE(IsPlainFile("prefs.json.corrupt"));
  EXPECT_EQ(data_.Read("prefs.json.corrupt"), "{\"CurrentLevel\": 2, \"Lev");
  ASSERT_TRUE(IsPlainFile("prefs.json"));
  EXPECT_TRUE(json::parse(data_.Read("prefs.json")).is_object());
  EXPECT_THAT(run_.errors, ::testing::HasSubstr("inlay.log: it is a link, which is not followed"));
}

TEST_F(PlantedLinks, AtThePreferencesAndTheOlderLog) {
  // A link at the preferences themselves is read (it harms nothing), then replaced by the save.
  Plant("prefs.json", R"({"CurrentLevel": 3, "LevelStar": 7})");
  data_.Write("inlay.log", std::string(engine::Log::kRotateBytes, '.'));  // full: the first line rotates it
  Plant("inlay.log.1");

  const json dump = Run();
  EXPECT_EQ(dump.value("level", -1), 3);
  EXPECT_EQ(dump.value("stars", -1), 7);
  ExpectVictimsUntouched();
  ASSERT_TRUE(IsPlainFile("prefs.json"));
  EXPECT_EQ(json::parse(data_.Read("prefs.json")).value("LevelStar", -1), 7);
  EXPECT_TRUE(IsPlainFile("inlay.log.1"));
  EXPECT_EQ(fs::file_size(data_.File("inlay.log.1")), engine::Log::kRotateBytes);
}

}  // namespace
}  // namespace acceptance

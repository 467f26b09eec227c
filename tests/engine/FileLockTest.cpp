/*
 * Checks the lock file that keeps two running copies from saving preferences at once: a second
 * holder waits for a limited time and then reports why it failed, and a save waits for the other
 * copy to finish.
 */
#include "engine/FileLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono_literals;
using engine::FileLock;

TEST(FileLock, OneHolderAtATimeAndAWaitThatEnds) {
  testsupport::TempDir dir;
  const std::string path = dir.File("prefs.json.lock");
  // Held by pointer so that the test can release it midway; a wait of 0 ms means a single try.
  auto first = std::make_unique<FileLock>(path, 0ms);
  ASSERT_TRUE(first->held()) << first->problem();

  const auto start = std::chrono::steady_clock::now();
  const FileLock second(path, 50ms);
  EXPECT_FALSE(second.held());
  EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
  EXPECT_NE(second.problem().find("longer than 50 ms"), std::string::npos) << second.problem();

  first.reset();
  EXPECT_TRUE(FileLock(path, 0ms).held());
}

TEST(FileLock, ALinkAtItsNameIsNotFollowed) {
  testsupport::TempDir dir, elsewhere;
  // The link's target does not exist, so opening through the link would create it; the other
  // folder must therefore stay empty.
  std::filesystem::create_symlink(elsewhere.File("created-through-the-link"), dir.File("prefs.json.lock"));
  const FileLock lock(dir.File("prefs.json.lock"), 0ms);
  EXPECT_FALSE(lock.held());
  EXPECT_NE(lock.problem().find("link"), std::string::npos) << lock.problem();
  EXPECT_TRUE(elsewhere.Entries().empty());
}

// The other copy's save ends within milliseconds; this one waits for it rather than failing.
TEST(FileLock, ASaveWaitsForTheCopyHoldingTheLock) {
  testsupport::TempDir dir;
  engine::PlayerPrefs::Open(dir.path(), "prefs.json");
  // Uses the lock name that belongs to prefs.json, so Save meets it as if another copy were
  // saving.
  auto otherCopy = std::make_unique<FileLock>(dir.File("prefs.json.lock"), 0ms);
  std::thread release([&otherCopy] {
    std::this_thread::sleep_for(100ms);
    otherCopy.reset();
  });
  engine::LogCapture log;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(engine::PlayerPrefs::Save());
  EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
  release.join();
  EXPECT_TRUE(log.Lines().empty());
  // The preferences are shared by the whole process, so they are reset for the tests that follow.
  engine::PlayerPrefs::Reset();
}

}  // namespace

/*
 * Checks that the log file rotates at its size limit and that symbolic links are refused or
 * replaced. The log's target and its console switch are global, so the fixture silences the
 * console for each test and closes the file before the temporary folder is removed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetConsole(false); }
  void TearDown() override {
    Log::SetFile("");
    Log::SetConsole(true);
  }
  testsupport::TempDir dir;
};

TEST_F(LogFileTest, RotatesBeforePassingTheLimitKeepingOneOlderFile) {
  const std::string line(99, 'x');  // 110 bytes with "[info] " and the line feed
  dir.Write("run.log", std::string(Log::kRotateBytes - 50, 'o'));
  ASSERT_TRUE(Log::SetFile(dir.File("run.log")));
  Log::Info("first");   // still fits
  Log::Info(line);      // would pass the limit: the file rotates first
  // "[info] first" and its line feed make 13 bytes. That leaves 37 below the limit, too few for
  // the long line.
  EXPECT_EQ(fs::file_size(dir.File("run.log.1")), Log::kRotateBytes - 50 + 13);
  EXPECT_EQ(dir.Read("run.log"), "[info] " + line + "\n");

  // Writes more than one whole limit, which forces another rotation; it must replace run.log.1,
  // not add a third file.
  for (uintmax_t written = 0; written <= Log::kRotateBytes; written += line.size() + 8) Log::Info(line);
  EXPECT_LE(fs::file_size(dir.File("run.log")), Log::kRotateBytes);
  EXPECT_LE(fs::file_size(dir.File("run.log.1")), Log::kRotateBytes);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"run.log", "run.log.1"}));
}

TEST_F(LogFileTest, LinksAtTheLogsNamesAreNeverFollowed) {
  testsupport::TempDir elsewhere;
  elsewhere.Write("victim", "untouched");
  fs::create_symlink(elsewhere.File("victim"), dir.File("run.log"));
  std::string error;
  EXPECT_FALSE(Log::SetFile(dir.File("run.log"), &error));
  EXPECT_NE(error.find("link"), std::string::npos) << error;
  Log::Info("not written anywhere");

  // A link where the older file goes is replaced by the rotation, not written through.
  fs::create_symlink(elsewhere.File("victim"), dir.File("other.log.1"));
  // Already at the limit, so the next line has to rotate, however short it is.
  dir.Write("other.log", std::string(Log::kRotateBytes, 'o'));
  ASSERT_TRUE(Log::SetFile(dir.File("other.log")));
  Log::Info("rotates");
  // symlink_status looks at the entry itself, so a link left in place would not pass as a regular
  // file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.File("other.log.1"))));
  EXPECT_EQ(elsewhere.Read("victim"), "untouched");
}

}  // namespace

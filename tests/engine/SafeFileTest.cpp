/*
 * Checks how SafeFile replaces, sweeps and appends, and how PlayerPrefs saves, on real files in
 * temporary directories. FaultyCalls passes calls on to FileCalls but turns a chosen one into a
 * failure, and a ScopedFileCalls puts it in force until its block ends. The faulty object is
 * declared before the scope object that is given it, so it outlives it. A failed replacement is
 * judged by its error text, the old contents and the directory listing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/FileCalls.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/SafeFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::FileCalls;
using engine::SafeFile;

enum class Fault { OpenReadOnlyDisk, DiskFullAtOnce, DiskFullMidway, SyncFails, RenameFails };

// The system's calls, except the one that `fault` makes fail.
class FaultyCalls : public FileCalls {
 public:
  explicit FaultyCalls(Fault fault) : fault_(fault) {}

  int Open(const char* path, int flags, mode_t mode) override {
    if (fault_ == Fault::OpenReadOnlyDisk) return Fail(EROFS);
    return FileCalls::Open(path, flags, mode);
  }
  ssize_t Write(int fd, const void* data, size_t size) override {
    if (fault_ == Fault::DiskFullAtOnce) return Fail(ENOSPC);
    // A request for 4096 bytes writes 2048 and returns 2048, a short count that POSIX allows, and
    // the next call fails with ENOSPC. The caller meets the error only if it goes on to write the
    // rest. A first request of 0 or 1 byte leaves written_ at 0, so no failure would follow.
    if (fault_ == Fault::DiskFullMidway) {
      if (written_ > 0) return Fail(ENOSPC);
      written_ = size / 2;
      return FileCalls::Write(fd, data, written_);
    }
    return FileCalls::Write(fd, data, size);
  }
  int Sync(int fd) override { return fault_ == Fault::SyncFails ? Fail(EIO) : FileCalls::Sync(fd); }
  int Rename(const char* from, const char* to) override {
    return fault_ == Fault::RenameFails ? Fail(EXDEV) : FileCalls::Rename(from, to);
  }

 private:
  // Sets errno as well as returning -1, as the real calls do, so the reason can reach the error
  // text.
  static int Fail(int error) {
    errno = error;
    return -1;
  }
  Fault fault_;
  size_t written_ = 0;
};

// `what` becomes the last part of the test's name, so it must be unique and hold only letters,
// digits and underscores. `error` is the errno value whose strerror text the message must contain.
struct FaultCase {
  const char* what;
  Fault fault;
  int error;
};

class WriteFaultTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  testsupport::TempDir dir;
};

TEST_P(WriteFaultTest, LeavesTheOldFileAndNothingElseAndSaysWhy) {
  dir.Write("level.csv", "old contents");
  FaultyCalls calls(GetParam().fault);
  const engine::ScopedFileCalls faulty(calls);

  std::string error;
  EXPECT_FALSE(SafeFile::Replace(dir.File("level.csv"), std::string(4096, 'n'), &error));
  EXPECT_NE(error.find(std::strerror(GetParam().error)), std::string::npos) << error;
  EXPECT_EQ(dir.Read("level.csv"), "old contents");
  // The whole listing is compared, so a temporary file left behind by a fault fails the test.
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"level.csv"});
}

INSTANTIATE_TEST_SUITE_P(Faults, WriteFaultTest,
                         ::testing::Values(FaultCase{"ReadOnlyDisk", Fault::OpenReadOnlyDisk, EROFS},
                                           FaultCase{"DiskFullAtOnce", Fault::DiskFullAtOnce, ENOSPC},
                                           FaultCase{"DiskFullMidway", Fault::DiskFullMidway, ENOSPC},
                                           FaultCase{"SyncFails", Fault::SyncFails, EIO},
                                           FaultCase{"RenameFails", Fault::RenameFails, EXDEV}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(SafeFile, ALinkAtTheFilesOwnNameIsReplacedAndItsTargetLeftAlone) {
  testsupport::TempDir dir, elsewhere;
  const std::string target = elsewhere.Write("victim", "not ours");
  fs::create_symlink(target, dir.File("prefs.json"));

  ASSERT_TRUE(SafeFile::Replace(dir.File("prefs.json"), "{}"));
  EXPECT_EQ(elsewhere.Read("victim"), "not ours");
  // symlink_status looks at the link itself; status would follow it and report a regular file even
  // if the link were still there.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.File("prefs.json"))));
  EXPECT_EQ(fs::status(dir.File("prefs.json")).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SafeFile, AFileTheUserMadeReadOnlyIsNotReplaced) {
  testsupport::TempDir dir;
  // Renaming over a file needs write permission on the directory, not on the file, so mode 0444
  // alone would not stop a replacement by rename.
  chmod(dir.Write("9.csv", "kept").c_str(), 0444);
  std::string error;
  EXPECT_FALSE(SafeFile::Replace(dir.File("9.csv"), "new", &error));
  EXPECT_NE(error.find("read-only"), std::string::npos);
  EXPECT_EQ(dir.Read("9.csv"), "kept");
}

TEST(SafeFile, OnlyTheLeftoversOfKilledReplacementsAreSweptAway) {
  testsupport::TempDir dir;
  // One of the six names goes: prefs.json, 16 hex digits, .tmp. The others are the file itself, a
  // name with a g among the digits, one with 15 digits, one with another base name and one with no
  // digits.
  for (const char* name : {"prefs.json", "prefs.json.0123456789abcdef.tmp", "prefs.json.0123456789abcdeg.tmp",
                           "prefs.json.0123456789abcde.tmp", "other.json.0123456789abcdef.tmp", "prefs.json.tmp"}) {
    dir.Write(name, "x");
  }
  SafeFile::RemoveUnfinished(dir.File("prefs.json"));
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"other.json.0123456789abcdef.tmp", "prefs.json",
                                                     "prefs.json.0123456789abcde.tmp", "prefs.json.0123456789abcdeg.tmp",
                                                     "prefs.json.tmp"}));
}

TEST(SafeFile, AppendingRefusesALinkAtTheName) {
  testsupport::TempDir dir, elsewhere;
  const std::string target = elsewhere.Write("victim", "");
  fs::create_symlink(target, dir.File("linked.log"));

  std::string error;
  EXPECT_EQ(SafeFile::OpenForAppend(dir.File("linked.log"), &error), -1);
  EXPECT_NE(error.find("link"), std::string::npos) << error;
  EXPECT_EQ(elsewhere.Read("victim"), "");

  const int fd = SafeFile::OpenForAppend(dir.File("fresh.log"), &error);
  ASSERT_GE(fd, 0) << error;
  close(fd);
  EXPECT_EQ(fs::status(dir.File("fresh.log")).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SafeFile, AppendingRefusesAFifoAtTheNameAtOnce) {
  testsupport::TempDir dir;
  if (mkfifo(dir.File("fifo.log").c_str(), 0600) != 0 || !fs::is_fifo(dir.File("fifo.log"))) {
    GTEST_SKIP() << "this file system has no FIFOs";
  }
  // A plain write-only open of a FIFO blocks until a reader opens it, so breaking this would hang
  // the test, not just fail it.
  EXPECT_EQ(SafeFile::OpenForAppend(dir.File("fifo.log")), -1);  // no reader is waited for
}

// A full disk under the store: the old file stays, the failure is logged once however often the
// game saves, and the game hears of it until a save goes through again.
TEST(PlayerPrefsSaveFaults, AFullDiskIsLoggedOnceAndClearsWhenASaveSucceeds) {
  testsupport::TempDir dir;
  engine::PlayerPrefs::Open(dir.path(), "prefs.json");
  engine::PlayerPrefs::SetInt("LevelStar", 10);
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  EXPECT_FALSE(engine::PlayerPrefs::LastSaveFailed());

  engine::LogCapture log;
  {
    FaultyCalls full(Fault::DiskFullAtOnce);
    const engine::ScopedFileCalls faulty(full);
    engine::PlayerPrefs::SetInt("LevelStar", 11);
    EXPECT_FALSE(engine::PlayerPrefs::Save());
    EXPECT_FALSE(engine::PlayerPrefs::Save());
    EXPECT_TRUE(engine::PlayerPrefs::LastSaveFailed());
  }
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "Progress cannot be saved"));
  EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, std::strerror(ENOSPC)));
  EXPECT_EQ(dir.Read("prefs.json"), R"({"LevelStar":10})");

  // No SetInt comes before this save: the 11 set while the disk was full is still held in memory
  // and is written now.
  EXPECT_TRUE(engine::PlayerPrefs::Save());
  EXPECT_FALSE(engine::PlayerPrefs::LastSaveFailed());
  EXPECT_EQ(dir.Read("prefs.json"), R"({"LevelStar":11})");
  engine::PlayerPrefs::Reset();
}

}  // namespace

/*
 * Puts preference saving under real process-level stress, using forked children that share one
 * folder with the parent. One test kills a saving child at varying moments and then opens the file
 * as the next start would. The other lets two children save at once while the parent keeps reading
 * the raw file. Each save stores values that must agree with one another, so a mixture of two
 * saves or a cut file can be recognised from its contents alone.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "support/TempDir.h"

namespace {

using engine::PlayerPrefs;

constexpr size_t kPaddingSize = 64 * 1024;  // makes each save long enough to be cut in the middle

// A few dozen rounds in the everyday suite; CI's durability run asks for a thousand.
int Rounds() {
  const char* env = std::getenv("INLAY_KILL_ROUNDS");
  // atoi gives 0 for text that is no number, so an unset variable, "abc", "0" and "-5" all end in
  // 40 rounds.
  int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : 40;
}

// Saves forever, each time with the next counter, carrying on from what is on disk. Reports
// the counter of its first finished save through `report`, so the parent knows it got going.
[[noreturn]] void SaveUntilKilled(const std::string& folder, int report) {
  engine::Log::SetConsole(false);
  PlayerPrefs::Open(folder, "prefs.json");
  // Continuing from the stored counter makes it grow across rounds, so a fall back to an earlier
  // save is visible. Padding is not set here: it is there only because Open loaded it.
  for (int32_t n = PlayerPrefs::GetInt("Counter") + 1;; ++n) {
    PlayerPrefs::SetInt("Counter", n);
    PlayerPrefs::SetString("Echo", std::to_string(n));
    if (PlayerPrefs::Save() && report >= 0) {
      // _exit ends the forked child without running the exit handlers or flushing the stdio
      // buffers it inherited from the test process.
      if (write(report, &n, sizeof n) != sizeof n) _exit(1);
      close(report);
      // Marks the pipe as used, so later saves skip the report.
      report = -1;
    }
  }
}

TEST(PlayerPrefsDurability, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
  testsupport::TempDir dir;
  PlayerPrefs::Open(dir.path(), "prefs.json");
  PlayerPrefs::SetInt("Counter", 0);
  PlayerPrefs::SetString("Echo", "0");
  PlayerPrefs::SetString("Padding", std::string(kPaddingSize, 'x'));
  ASSERT_TRUE(PlayerPrefs::Save());
  // Empties the store before forking, so each child gets its values from the file and not from
  // inherited memory.
  PlayerPrefs::Reset();

  std::mt19937 rng(20261223);
  std::uniform_int_distribution<useconds_t> delay(0, 4000);
  const int rounds = Rounds();
  for (int round = 0; round < rounds; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      SaveUntilKilled(dir.path(), pipeEnds[1]);
    }
    // The parent must drop its own write end. Otherwise the read below would wait for good if the
    // child died without reporting, since end of file comes only when no writer is left.
    close(pipeEnds[1]);
    int32_t finished = -1;
    // Blocks until the child's first save has finished, so the random delay of 0 to 4 ms starts
    // only when saving is under way.
    const bool reported = read(pipeEnds[0], &finished, sizeof finished) == sizeof finished;
    close(pipeEnds[0]);
    usleep(delay(rng));
    kill(child, SIGKILL);
    // Waits until the child is really gone, so nothing writes while the file is examined.
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    ASSERT_TRUE(reported) << "round " << round << ": the child never finished a save";

    engine::LogCapture log;
    PlayerPrefs::Open(dir.path(), "prefs.json");
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << "round " << round << ": " << log.Lines().front().message;
    const int32_t counter = PlayerPrefs::GetInt("Counter", -1);
    EXPECT_EQ(PlayerPrefs::GetString("Echo"), std::to_string(counter)) << "round " << round;
    // If the child reported 12 and died while saving 15, the file may hold 14 or 15, but 11 would
    // mean a finished save had vanished.
    EXPECT_GE(counter, finished) << "round " << round << ": a finished save was lost";
    EXPECT_EQ(PlayerPrefs::GetString("Padding").size(), kPaddingSize) << "round " << round;
    PlayerPrefs::Reset();
  }
}

// Saves `saves` times as copy `writer` would, from its own fresh store; exits with the number
// of saves that failed.
[[noreturn]] void SaveAsCopy(const std::string& folder, int32_t writer, int saves) {
  engine::Log::SetConsole(false);
  PlayerPrefs::Open(folder, "prefs.json");
  PlayerPrefs::SetInt("Writer", writer);
  PlayerPrefs::SetString("Padding", std::string(kPaddingSize, 'a' + writer));
  int failed = 0;
  for (int32_t n = 1; n <= saves; ++n) {
    PlayerPrefs::SetInt("Counter", n);
    PlayerPrefs::SetString("Echo", std::to_string(writer) + ":" + std::to_string(n));
    failed += !PlayerPrefs::Save();
  }
  // An exit status keeps only eight bits, so 256 failures would read as 0; the cap rules that out.
  _exit(std::min(failed, 100));
}

// What a copy starting now would find wrong with the file, or nothing when it is whole.
std::string ProblemOf(const std::string& text) {
  // With exceptions turned off, broken text gives a discarded value, which is not an object and so
  // is caught by the next check.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return "not a JSON object: \"" + text.substr(0, 40) + "\"";
  const auto writer = json.value("Writer", -1), counter = json.value("Counter", -1);
  // Writer 1 at counter 37 must have Echo "1:37"; anything else combines keys from different
  // saves.
  if (json.value("Echo", "") != std::to_string(writer) + ":" + std::to_string(counter)) return "keys of two saves";
  if (json.value("Padding", "") != std::string(kPaddingSize, static_cast<char>('a' + writer))) return "torn padding";
  return "";
}

TEST(PlayerPrefsDurability, TwoCopiesSavingAtOnceNeverFailAndAReaderAlwaysFindsAWholeFile) {
  testsupport::TempDir dir;
  constexpr int kSaves = 150;
  std::vector<pid_t> copies;
  for (int32_t writer = 0; writer < 2; ++writer) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // SaveAsCopy does not return, so a child never goes on to fork or to run the parent's checks.
    if (child == 0) SaveAsCopy(dir.path(), writer, kSaves);
    copies.push_back(child);
  }

  int reads = 0;
  std::vector<std::string> problems;
  std::vector<int> statuses;
  while (statuses.size() < copies.size()) {
    std::ifstream in(dir.File("prefs.json"), std::ios::binary);
    // Before the first save there is no file yet; that is not counted as a read.
    if (in) {
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      ++reads;
      if (std::string problem = ProblemOf(text); !problem.empty()) problems.push_back(problem);
    }
    for (pid_t& copy : copies) {
      int status = 0;
      // WNOHANG returns at once while the child is running, which keeps the reads going between
      // polls. A reaped entry is set to 0 and skipped, because waitpid with 0 would mean any child
      // in the process group.
      if (copy > 0 && waitpid(copy, &status, WNOHANG) == copy) {
        statuses.push_back(status);
        copy = 0;
      }
    }
  }

  for (const int status : statuses) {
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed";
  }
  EXPECT_GT(reads, 0);
  EXPECT_TRUE(problems.empty()) << problems.size() << " of " << reads << " reads, first: " << problems.front();
  EXPECT_EQ(ProblemOf(dir.Read("prefs.json")), "");
  // The lock file stays behind, but no temporary file may.
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"prefs.json", "prefs.json.lock"}));
}

}  // namespace

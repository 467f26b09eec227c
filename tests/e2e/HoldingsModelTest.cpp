// The model-based test of the blocks' books: random player and designer actions on the real
// game, headless, and on a small reference model, compared after every action. A failure is
// shrunk to the shortest run of actions that still fails and written as a replay file, which
// the regression test below then plays for good once it is kept in tests/e2e/model-replays/.
//
// INLAY_MODEL_ACTIONS sets the number of actions (default 2,000; CI runs 100,000, and a tenth of
// that under the sanitizers), shared by four shards that run side by side, INLAY_MODEL_SEED the
// seed, INLAY_MODEL_REPLAY_DIR where a failing
// replay is written (default: the system's temporary folder). INLAY_MODEL_TRACE=1 prints each
// action of the kept replays with the model's books after it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ModelRun.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

constexpr long kDefaultActions = 2'000;
constexpr uint32_t kDefaultSeed = 20261224;
constexpr long kActionsPerGame = 1'500;  // then a new game, on another level
constexpr int kShards = 4;
constexpr const char* kActPrefix = "# act ";

long FromEnvironment(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return (*end == '\0' && value > 0) ? value : fallback;
}

struct Case {
  int32_t level = 2;
  uint32_t seed = 0;
  std::vector<ModelAction> actions;
};

struct Failure {
  size_t action;  // index of the action after which the books disagreed
  std::string fault;
};

// Plays `c` on a fresh game; the first disagreement, if any.
std::optional<Failure> FirstFailure(const Case& c, std::vector<std::string>* replay = nullptr) {
  ModelRun run(c.level, c.seed);
  std::optional<Failure> failure;
  const bool trace = FromEnvironment("INLAY_MODEL_TRACE", 0) > 0;
  for (size_t i = 0; i < c.actions.size() && !failure; ++i) {
    try {
      if (auto fault = run.Play(c.actions[i])) failure = Failure{i, *fault};
    } catch (const std::exception& e) {
      failure = Failure{i, std::string("thrown: ") + e.what()};
    }
    if (trace) std::printf("%zu %s\n  %s\n", i + 1, c.actions[i].Text().c_str(), run.model().books().Describe().c_str());
  }
  if (replay) *replay = run.replayLines();
  return failure;
}

// Drops runs of actions, halving their length, as long as the case still fails.
Case Shrink(Case c, Failure failure) {
  c.actions.resize(failure.action + 1);
  for (size_t chunk = c.actions.size() / 2; chunk >= 1; chunk /= 2) {
    for (size_t start = 0; start + chunk <= c.actions.size();) {
      Case smaller = c;
      smaller.actions.erase(smaller.actions.begin() + static_cast<std::ptrdiff_t>(start),
                            smaller.actions.begin() + static_cast<std::ptrdiff_t>(start + chunk));
      if (const auto still = smaller.actions.empty() ? std::nullopt : FirstFailure(smaller)) {
        smaller.actions.resize(still->action + 1);
        c = std::move(smaller);
      } else {
        start += chunk;
      }
    }
    if (chunk == 1) break;
  }
  return c;
}

std::string ReplayText(const Case& c, const std::string& fault, const std::vector<std::string>& events) {
  std::ostringstream out;
  out << "# The blocks' books disagreed with the model: " << fault.substr(0, fault.find('\n')) << "\n"
      << "# inlay --headless --designer --data-dir DIR --replay THIS, with DIR/prefs.json holding\n"
      << "# " << ModelRun::PrefsJson(c.level) << "\n"
      << "# level " << c.level << "\n# seed " << c.seed << "\n";
  for (const ModelAction& a : c.actions) out << kActPrefix << a.Text() << "\n";
  for (const std::string& line : events) out << line << "\n";
  return out.str();
}

Case ReadReplay(const fs::path& file) {
  std::ifstream in(file);
  Case c;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("# level ")) c.level = std::stoi(line.substr(8));
    if (line.starts_with("# seed ")) c.seed = static_cast<uint32_t>(std::stoul(line.substr(7)));
    if (line.starts_with(kActPrefix)) c.actions.push_back(ModelAction::Parse(line.substr(std::string(kActPrefix).size())));
  }
  return c;
}

class QuietLog {
 public:
  QuietLog() { engine::Log::SetConsole(false); }
  ~QuietLog() { engine::Log::SetConsole(true); }
};

}  // namespace

class HoldingsModelShard : public testing::TestWithParam<int> {};

TEST_P(HoldingsModelShard, RandomPlayAndDesignAgreeWithTheModelAfterEveryAction) {
  const long total = (FromEnvironment("INLAY_MODEL_ACTIONS", kDefaultActions) + kShards - 1) / kShards;
  const auto seed = static_cast<uint32_t>(FromEnvironment("INLAY_MODEL_SEED", kDefaultSeed)) * kShards + GetParam();
  const QuietLog quiet;
  std::mt19937 random(seed);
  const auto began = std::chrono::steady_clock::now();
  long played = 0;
  for (int game = 0; played < total; ++game) {
    Case c;
    c.level = std::uniform_int_distribution<int32_t>(2, 40)(random);
    c.seed = seed * 1000 + static_cast<uint32_t>(game);
    ModelRun run(c.level, c.seed);
    for (long i = 0; i < kActionsPerGame && played < total; ++i, ++played) {
      c.actions.push_back(run.Next(random));
      std::optional<std::string> fault;
      try {
        fault = run.Play(c.actions.back());
      } catch (const std::exception& e) {
        fault = std::string("thrown: ") + e.what();
      }
      if (!fault) continue;
      const Case shortest = Shrink(c, {c.actions.size() - 1, *fault});
      std::vector<std::string> events;
      const auto again = FirstFailure(shortest, &events);
      const std::string text = ReplayText(shortest, again ? again->fault : *fault, events);
      const char* dir = std::getenv("INLAY_MODEL_REPLAY_DIR");
      const fs::path file = fs::path(dir && *dir ? dir : fs::temp_directory_path().string()) /
                            ("holdings-model-" + std::to_string(seed) + ".replay");
      std::ofstream(file) << text;
      FAIL() << *fault << "\nafter " << played + 1 << " actions (shard seed " << seed << "), game " << game
             << "; shrunk to " << shortest.actions.size() << " actions in " << file.string() << ":\n"
             << text.substr(0, 4000);
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("holdings model: %ld actions, seed %u, %.1f s\n", played, seed, seconds);
}

INSTANTIATE_TEST_SUITE_P(Shards, HoldingsModelShard, testing::Range(0, kShards));

// Every replay a failure once shrunk to, kept: each must now agree to its last action.
TEST(HoldingsModel, KeptReplaysAgreeWithTheModel) {
  const QuietLog quiet;
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(INLAY_MODEL_REPLAYS)) {
    if (entry.path().extension() != ".replay") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const Case c = ReadReplay(entry.path());
    ASSERT_FALSE(c.actions.empty());
    const auto failure = FirstFailure(c);
    EXPECT_FALSE(failure) << "action " << failure->action + 1 << ": " << failure->fault;
    ++kept;
  }
  std::printf("holdings model: %d kept replays\n", kept);
}

// The longest frame of a play sequence with the dead-end check and without it, on level 2 and
// on level 40 (a single way): a seeded series of blocks laid from the list and moves undone, a
// few frames after each, many of them into dead ends the check must prove. "Sliced" is the
// game's check, a share of the search each frame; "WholeSearchInOneFrame" runs each search to
// its end in the frame that meets the position, the cost slicing spreads. Logic only (no
// renderer): the check draws nothing but its banner. Frames are timed in processor time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <limits>
#include <random>

#include "GameData.h"
#include "Scene/MainScene.h"
#include "Script/GameManager.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/Misc/Require.h"
#include "Script/UI/DeadEndNoticeUI.h"
#include "engine/HeadlessRuntime.h"
#include "engine/Ui/Ui.h"

namespace {

constexpr float kFrameTime = 1.0f / 60;
constexpr int kMoves = 120;
constexpr int kFramesPerMove = 4;

enum class Check { Off, Sliced, WholeSearchInOneFrame };

// This thread's processor time: what a frame costs, unlike the wall clock, does not grow with
// the machine's other work.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

InvenGridManager& Board() { return ItemButtonScript::invenManager().Require(); }

// One move of the sequence: a list block laid at a random slot where it fits, or the last move
// undone.
void RandomMove(std::mt19937& random) {
  InvenGridManager& board = Board();
  const auto& buttons = board.listManager->currentButtonList;
  if (buttons.empty() || random() % 4 == 0) {
    board.moves->Undo();
    return;
  }
  ItemButtonScript& button = *buttons[random() % buttons.size()]->GetComponent<ItemButtonScript>();
  const IntVector2 size = button.item->Size;
  const auto x = static_cast<int32_t>(random() % 8);  // one after the other: a call's arguments have no order
  const auto y = static_cast<int32_t>(random() % 8);
  const IntVector2 anchor(x, y);
  board.moves->TakeFromList(button, BlockMoves::Hold::Tap);
  if (board.AreaIsFree(anchor, size)) {
    board.moves->Store(anchor);
  } else {
    board.moves->ReturnToList();
  }
}

void PlaySequence(benchmark::State& state, Check check) {
  const bench::GameData data(static_cast<int32_t>(state.range(0)));
  engine::HeadlessPlatform platform;
  engine::Engine engine(platform);
  engine::Ui::Install(engine);
  RegisterGameTemplates();
  engine.LoadScene([](engine::Scene& scene) { BuildMainScene(scene, GameOptions{}); });
  engine.Frame(kFrameTime);
  RequireGameManager().PlayGame();
  for (int i = 0; i < 60; ++i) engine.Frame(kFrameTime);
  auto& notice = *engine::GameObject::Find("Canvas")->FindChild("BoardArea/DeadEndNoticeUI")->GetComponent<DeadEndNoticeUI>();
  notice.SetEnabled(check != Check::Off);
  if (check == Check::WholeSearchInOneFrame) notice.placementsPerFrame = std::numeric_limits<uint64_t>::max();

  double longest = 0, total = 0;
  int frames = 0, deadEnds = 0;
  const auto playSequence = [&](bool timed) {
    std::mt19937 random(17);
    for (int move = 0; move < kMoves; ++move) {
      RandomMove(random);
      for (int f = 0; f < kFramesPerMove; ++f) {
        const double start = ThreadMilliseconds();
        engine.Frame(kFrameTime);
        const double ms = ThreadMilliseconds() - start;
        if (!timed) continue;
        longest = std::max(longest, ms);
        total += ms;
        ++frames;
      }
      if (timed && notice.Shown()) ++deadEnds;
      if (Board().listManager->currentButtonList.empty()) RequireGameManager().ReplayLevel();
    }
  };
  // Once untimed first, so that the banner's first showing (its text shaped, its art loaded)
  // is not what is measured.
  playSequence(false);
  for (auto _ : state) playSequence(true);
  state.counters["longest_frame_ms"] = longest;
  state.counters["mean_frame_ms"] = total / frames;
  state.counters["dead_ends_shown"] = static_cast<double>(deadEnds) / static_cast<double>(state.iterations());
}

void Without(benchmark::State& state) { PlaySequence(state, Check::Off); }
void Sliced(benchmark::State& state) { PlaySequence(state, Check::Sliced); }
void WholeSearchInOneFrame(benchmark::State& state) { PlaySequence(state, Check::WholeSearchInOneFrame); }
BENCHMARK(Without)->Arg(2)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Sliced)->Arg(2)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(WholeSearchInOneFrame)->Arg(2)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

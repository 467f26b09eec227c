// A frame in which a held 3 × 3 block moves from quarter to quarter over the board: the event
// system's enter and exit, the board's area and slot tests and repainting, and the block
// following the pointer. Measured through the real frame loop, once without a renderer (the
// logic alone) and once drawn offscreen at 1920 × 1080 with the software renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Scene/BoardPanel.h"
#include "Scene/UiParts.h"
#include "Script/CreateItem/LoadItemDatabase.h"
#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "engine/HeadlessRuntime.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/StateDump.h"
#include "engine/Ui/Ui.h"
#include "engine/sdl/OffscreenPlatform.h"

namespace {

constexpr float kFrameTime = 1.0f / 60;
constexpr int32_t kWaffle = 8;  // 3 × 3

struct BoardScene {
  engine::Ref<InvenGridManager> board;
  engine::Ref<ObjectPoolScript> blockPool;
};

// Level 2 on the real board, without the item list.
BoardScene BuildBoardScene(engine::Engine& engine) {
  BoardScene built;
  engine.LoadScene([&built](engine::Scene& scene) {
    scene.CreateRoot("GameManager")->AddComponent<GameManager>();
    engine::GameObject& database = *scene.CreateRoot("ItemDatabase");
    database.tag = "ItemDatabase";
    database.AddComponent<LoadItemDatabase>()->dbFile = engine::Resources::LoadText("Data/ItemDatabase");
    engine::GameObject& canvas = *scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& area = AddPlacedChild(canvas, "BoardArea", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {825, 825}});
    const BoardPanel parts = BuildBoardPanel(canvas, area);
    engine::GameObject& toggle = AddPlacedChild(canvas, "ToggleEditor", {});
    parts.board->_TogEditor = toggle.AddComponent<engine::Toggle>();
    toggle.SetActive(false);
    built.board = parts.board;
    built.blockPool = parts.blockPool;
  });
  return built;
}

// The centre of every quarter of the board's middle rows, left to right.
std::vector<engine::Vector2> QuarterPath(const InvenGridManager& board) {
  std::vector<engine::Vector2> path;
  for (int32_t y = 3; y <= 4; ++y) {
    for (int32_t x = 0; x < board.gridSize.x; ++x) {
      for (const SlotSectorScript* sector : board.slotGrid.at(x, y)->GetComponentsInChildren<SlotSectorScript>()) {
        path.push_back(sector->transform().worldRect().center());
      }
    }
  }
  return path;
}

void HoldWaffle(ObjectPoolScript& pool) {
  auto record = std::make_shared<ItemClass>();
  ItemClass::SetItemValues(*record, kWaffle, 1, 1, 3, 3, 0, 0);
  engine::GameObject& block = pool.GetObject();
  block.GetComponent<ItemScript>()->SetItemObject(record);
  ItemScript::SetSelectedItem(block);
}

template <class Platform>
void MoveHeldBlockAcrossQuarters(benchmark::State& state, Platform& platform) {
  engine::Log::SetConsole(false);
  engine::Resources::SetRoots("", INLAY_ASSETS_DIR);
  RegisterBoardTemplates();
  engine::PlayerPrefs::Reset();
  engine::PlayerPrefs::SetInt("CurrentLevel", 2);
  {
    engine::Engine engine(platform);
    engine::Ui::Install(engine);
    const BoardScene scene = BuildBoardScene(engine);
    engine.Frame(kFrameTime);  // start-up: the level is laid out
    HoldWaffle(*scene.blockPool);
    const std::vector<engine::Vector2> path = QuarterPath(*scene.board);
    for (int i = 0; i < 5; ++i) engine.Frame(kFrameTime);  // caches warm

    size_t next = 0;
    for (auto _ : state) {
      engine::InputEvent move;
      move.position = path[next];
      platform.Queue(move);
      next = (next + 1) % path.size();
      engine::Scene::MarkDirty();
      benchmark::DoNotOptimize(engine.Frame(kFrameTime));
    }
    ItemScript::ResetSelectedItem();
  }
  engine::StateDump::Clear();
  engine::Resources::ClearCache();
  engine::Resources::ClearRegistry();
}

void LogicOnly(benchmark::State& state) {
  engine::HeadlessPlatform platform;
  MoveHeldBlockAcrossQuarters(state, platform);
}
BENCHMARK(LogicOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void DrawnOffscreen(benchmark::State& state) {
  engine::sdl::OffscreenPlatform platform(1920, 1080);
  MoveHeldBlockAcrossQuarters(state, platform);
}
BENCHMARK(DrawnOffscreen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

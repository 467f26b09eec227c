// The whole main scene while a held block crosses the board: the list, the toolbar, the star
// panel and the background around it, where held_block has the board alone. A block is taken
// from the list by a real drag and carried from quarter to quarter over the board. Reports the
// frame time without a renderer (the logic); drawn offscreen at 1920 × 1080 with the software
// renderer, redrawing what changed and, beside it, the same frames drawn whole; drawn in a
// hidden window with the accelerated renderer (a display is needed), again beside the same
// frames drawn whole; and heap allocations per steady-state frame (a counting allocator): the
// target is 0.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "GameData.h"
#include "Scene/MainScene.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemObject/ItemScript.h"
#include "engine/Application.h"
#include "engine/HeadlessRuntime.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/StateDump.h"
#include "engine/Tween.h"
#include "engine/Ui/Ui.h"
#include "engine/sdl/OffscreenPlatform.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderer.h"

namespace {


constexpr float kFrameTime = 1.0f / 60;
constexpr int kSettleFrames = 120;  // menu tweens and the first textures done with

engine::InputEvent Pointer(engine::InputEvent::Type type, engine::Vector2 at) {
  engine::InputEvent e;
  e.type = type;
  e.position = at;
  return e;
}

template <class Platform>
void Step(engine::Engine& engine, Platform& platform, std::initializer_list<engine::InputEvent> events, int frames = 1) {
  for (const engine::InputEvent& e : events) platform.Queue(e);
  for (int i = 0; i < frames; ++i) engine.Frame(kFrameTime);
}

engine::Vector2 CentreOf(const char* path) {
  const engine::GameObject* object = engine::GameObject::Find("Canvas")->FindChild(path);
  if (!object) throw std::runtime_error(std::string("no ") + path);
  return object->transform().worldRect().center();
}

// The centre of every quarter of the board's middle rows, left to right.
std::vector<engine::Vector2> QuarterPath() {
  std::vector<engine::Vector2> path;
  for (const SlotSectorScript* sector : engine::GameObject::Find("Canvas")->GetComponentsInChildren<SlotSectorScript>()) {
    const engine::Vector2 centre = sector->transform().worldRect().center();
    if (sector->parentSlotScript->gridPos.y == 3 || sector->parentSlotScript->gridPos.y == 4) path.push_back(centre);
  }
  return path;
}

// A hidden window with the accelerated renderer whose input is injected, as offscreen.
class GpuWindowPlatform final : public engine::sdl::EventPlatform {
 public:
  GpuWindowPlatform() : window_(Accelerated()) {}

  void PollEvents(std::vector<engine::InputEvent>& events) override {
    window_.PollEvents(events);
    events.insert(events.end(), pending_.begin(), pending_.end());
    pending_.clear();
  }
  engine::Vector2 ScreenSize() const override { return window_.ScreenSize(); }
  engine::Renderer* renderer() override { return window_.renderer(); }
  void Present() override { window_.Present(); }
  void Queue(engine::InputEvent event) { pending_.push_back(event); }
  engine::sdl::SdlRenderer& sdlRenderer() { return static_cast<engine::sdl::SdlRenderer&>(*window_.renderer()); }

 private:
  static engine::sdl::WindowOptions Accelerated() {
    setenv("SDL_RENDER_DRIVER", "opengl", 0);  // SDL's choice even without a graphics device
    engine::sdl::WindowOptions options;
    options.width = 1920;
    options.height = 1080;
    return options;
  }

  engine::sdl::SdlPlatform window_;
  std::vector<engine::InputEvent> pending_;
};

enum class Redraw { WhatChanged, Whole };

template <class Platform>
void CarryHeldBlockOverTheBoard(benchmark::State& state, Platform& platform, Redraw redraw = Redraw::WhatChanged) {
  using Type = engine::InputEvent::Type;
  const bench::GameData data(2);  // past the tutorial level
  {
    engine::Engine engine(platform);
    engine::Ui::Install(engine);
    RegisterGameTemplates();
    engine.LoadScene([](engine::Scene& scene) { BuildMainScene(scene, GameOptions{}); });
    Step(engine, platform, {}, 2);
    const engine::Vector2 play = CentreOf("MainUI/ButtonPlay");
    Step(engine, platform, {Pointer(Type::Move, play), Pointer(Type::Down, play)});
    Step(engine, platform, {Pointer(Type::Up, play)}, kSettleFrames);

    // Drag the list's first button far enough to take its block in hand, and keep holding it.
    const auto buttons = engine::GameObject::Find("Canvas")->GetComponentsInChildren<ItemButtonScript>();
    if (buttons.empty()) throw std::runtime_error("the list shows no buttons");
    const engine::Vector2 from = buttons.front()->transform().worldRect().center();
    Step(engine, platform, {Pointer(Type::Move, from), Pointer(Type::Down, from)});
    Step(engine, platform, {Pointer(Type::Move, {from.x + 40, from.y})}, 2);
    if (!ItemScript::selectedItem()) throw std::runtime_error("no block in hand after the drag");

    const std::vector<engine::Vector2> path = QuarterPath();
    for (const engine::Vector2& p : path) Step(engine, platform, {Pointer(Type::Move, p)});  // caches warm

    size_t next = 0;
    int drawn = 0;
    const uint64_t allocationsBefore = bench::Allocations();
    for (auto _ : state) {
      if constexpr (requires { platform.sdlRenderer(); }) {
        if (redraw == Redraw::Whole) platform.sdlRenderer().ForgetPicture();
      }
      platform.Queue(Pointer(Type::Move, path[next]));
      next = (next + 1) % path.size();
      drawn += engine.Frame(kFrameTime);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(bench::Allocations() - allocationsBefore) / frames;
    state.counters["drawn/frame"] = drawn / frames;
    ItemScript::ResetSelectedItem();
  }
}

void LogicOnly(benchmark::State& state) {
  engine::HeadlessPlatform platform;
  CarryHeldBlockOverTheBoard(state, platform);
}
BENCHMARK(LogicOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void DrawnOffscreen(benchmark::State& state) {
  engine::sdl::OffscreenPlatform platform(1920, 1080);
  CarryHeldBlockOverTheBoard(state, platform);
}
BENCHMARK(DrawnOffscreen)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void DrawnOffscreenWhole(benchmark::State& state) {
  engine::sdl::OffscreenPlatform platform(1920, 1080);
  CarryHeldBlockOverTheBoard(state, platform, Redraw::Whole);
}
BENCHMARK(DrawnOffscreenWhole)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

template <Redraw redraw>
void DrawnInGpuWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display for a window");
    return;
  }
  GpuWindowPlatform platform;
  CarryHeldBlockOverTheBoard(state, platform, redraw);
}
// OpenGL on the processor (a virtual display) varies more from run to run: more repetitions.
BENCHMARK(DrawnInGpuWindow<Redraw::WhatChanged>)
    ->Name("DrawnInGpuWindow")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(DrawnInGpuWindow<Redraw::Whole>)
    ->Name("DrawnInGpuWindowWhole")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

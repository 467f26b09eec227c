// A frame of 500 images and 100 text labels drawn offscreen at 1920 × 1080 with the software
// renderer, through the real frame loop and draw stage. Reports the median frame time, heap
// allocations per steady-state frame (a counting allocator) and texts rendered per frame
// (cached text must not be rendered again while unchanged).
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "CountingAllocator.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Ui/Ui.h"
#include "engine/sdl/OffscreenPlatform.h"

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr int kColumns = 25, kRows = 20;  // 500 images
constexpr int kLabels = 100;
constexpr std::array kIcons = {"ItemIcons/Book", "ItemIcons/Chest", "ItemIcons/Coin",  "ItemIcons/Gem",
                               "ItemIcons/Key",  "Image/ui/gear",   "Image/ui/lock",   "Image/ui/play",
                               "Image/ui/panel", "Image/ui/button", "Image/ui/gift",   "Image/ui/globe"};

GameObject* Place(GameObject* parent, std::string name, Vector2 lowerLeft, Vector2 size) {
  GameObject* object = parent->AddChild(std::move(name));
  object->transform().SetAnchors({0, 0}, {0, 0});
  object->transform().SetPivot({0, 0});
  object->transform().SetAnchoredPosition(lowerLeft);
  object->transform().SetSizeDelta(size);
  return object;
}

void BuildScene(engine::Scene& scene) {
  GameObject* canvas = scene.CreateRoot("Canvas");
  canvas->AddComponent<engine::Canvas>();
  const Vector2 cell{1920.0f / kColumns, 1080.0f / kRows};
  for (int i = 0; i < kColumns * kRows; ++i) {
    const Vector2 at{(i % kColumns) * cell.x + 4, (i / kColumns) * cell.y + 3};
    auto* image = Place(canvas, "Image" + std::to_string(i), at, {cell.x - 8, cell.y - 6})->AddComponent<engine::Image>();
    // A tenth are plain panels, the rest pictures tinted like the game's blocks.
    if (i % 10 != 0) image->SetSprite(engine::Resources::LoadSprite(kIcons[i % kIcons.size()]));
    image->SetColor(engine::Color::FromBytes(150 + i % 100, 200, 255 - i % 80, i % 7 == 0 ? 200 : 255));
  }
  for (int i = 0; i < kLabels; ++i) {
    const Vector2 at{(i % 5) * 384.0f + 12, (i / 5) * 54.0f + 8};
    auto* text = Place(canvas, "Label" + std::to_string(i), at, {360, 40})->AddComponent<engine::Text>();
    text->SetText(i % 4 == 0 ? "关卡 " + std::to_string(i) : "Level " + std::to_string(i) + " · stars " + std::to_string(i * 3));
    text->SetFontSize(24 + static_cast<float>(i % 3) * 4);
    text->SetColor({0.1f, 0.1f, 0.15f, 1});
  }
}

void DrawFrame(benchmark::State& state) {
  engine::Resources::SetRoots("", INLAY_ASSETS_DIR);
  engine::sdl::OffscreenPlatform platform(1920, 1080);
  engine::Engine engine(platform);
  engine::Ui::Install(engine);
  engine.LoadScene(BuildScene);
  for (int i = 0; i < 5; ++i) {  // textures made, caches warm
    engine::Scene::MarkDirty();
    engine.Frame(1.0f / 60);
  }
  const engine::sdl::RendererStats& stats = platform.sdlRenderer().stats();
  const uint64_t rendersBefore = stats.textRenders;
  const uint64_t allocationsBefore = bench::Allocations();
  for (auto _ : state) {
    engine::Scene::MarkDirty();  // every frame draws everything, as while a block is dragged
    benchmark::DoNotOptimize(engine.Frame(1.0f / 60));
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(bench::Allocations() - allocationsBefore) / frames;
  state.counters["text renders/frame"] = static_cast<double>(stats.textRenders - rendersBefore) / frames;
  engine::Resources::ClearCache();
}
BENCHMARK(DrawFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

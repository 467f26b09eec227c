// Logic cost of a UI frame: 500 images and 100 text labels in ten scrolling lists, with the
// event stage, the layout pass and the draw traversal into a renderer that draws nothing.
// Reports heap allocations per steady-state frame (a counting allocator): the target is 0.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "engine/HeadlessRuntime.h"
#include "engine/Renderer.h"
#include "engine/Ui/LayoutPass.h"
#include "engine/Ui/Ui.h"

namespace {

using namespace engine;

constexpr int kLists = 10, kRowsPerList = 50, kLabelsPerList = 10, kButtonsPerList = 5;
constexpr float kListWidth = 180, kRowHeight = 60;

class NullRenderer : public Renderer {
 public:
  void BeginFrame(Vector2, Color) override {}
  void SetClip(const Rect*) override {}
  void FillRect(const Rect&, Color) override {}
  void DrawSprite(const SpriteAsset&, const Rect&, Color, int) override {}
  void DrawNineSlice(const SpriteAsset&, const Rect&, float, Color) override {}
  void DrawText(std::string_view, const Rect&, const TextStyle&) override {}
  Vector2 MeasureText(std::string_view utf8, const TextStyle& style, float) override {
    return {utf8.size() * style.fontSize * 0.5f, style.fontSize * 1.2f};
  }
  void EndFrame() override {}
};

void Place(RectTransform& t, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
  t.SetAnchors(anchorMin, anchorMax);
  t.SetPivot(pivot);
  t.SetSizeDelta(size);
  t.SetAnchoredPosition(position);
}

// One scrolling list: a viewport over a content panel whose vertical layout and size fitter
// stack the rows; some rows are buttons, some carry a label.
void BuildList(GameObject& canvas, int index) {
  GameObject* view = canvas.AddChild("List" + std::to_string(index));
  Place(view->transform(), {0, 0}, {0, 1}, {0, 0}, {20 + index * (kListWidth + 10), 20}, {kListWidth, -40});
  auto* scroll = view->AddComponent<ScrollRect>();
  view->AddComponent<Image>()->SetColor({0.9f, 0.9f, 0.9f, 0.5f});
  view->AddComponent<CanvasGroup>()->SetAlpha(0.95f);

  GameObject* content = view->AddChild("Content");
  Place(content->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  auto* layout = content->AddComponent<VerticalLayoutGroup>();
  layout->childControlWidth = layout->childControlHeight = true;
  layout->childForceExpandHeight = false;
  layout->spacing = 4;
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = &content->transform();

  for (int row = 0; row < kRowsPerList; ++row) {
    GameObject* item = content->AddChild("Row" + std::to_string(row));
    // The view's own image is one of the 500.
    if (row > 0) item->AddComponent<Image>()->SetColor({1, 1, 1, 1});
    item->AddComponent<LayoutElement>()->SetPreferredHeight(kRowHeight);
    if (row % (kRowsPerList / kButtonsPerList) == 0) item->AddComponent<Button>();
    if (row % (kRowsPerList / kLabelsPerList) == 0) {
      GameObject* labelObject = item->AddChild("Label");
      Place(labelObject->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
      auto* label = labelObject->AddComponent<Text>();
      label->SetText("Item " + std::to_string(row));
      label->SetFontSize(24);
      label->raycastTarget = false;
    }
  }
}

struct UiBench {
  HeadlessRuntime runtime;
  NullRenderer renderer;
  std::vector<Vector2> path;

  UiBench() {
    Ui::Install(runtime.engine());
    runtime.platform().SetRenderer(&renderer);
    runtime.Load([](Scene& scene) {
      GameObject* canvas = scene.CreateRoot("Canvas");
      canvas->AddComponent<Canvas>();
      for (int i = 0; i < kLists; ++i) BuildList(*canvas, i);
    });
    // A pointer sweep across the lists, over buttons and plain rows.
    for (int i = 0; i < 240; ++i) path.push_back({30.0f + (i * 37) % 1850, 40.0f + (i * 53) % 1000});
    for (int i = 0; i < 2 * static_cast<int>(path.size()); ++i) Step(i);  // warm up: storage grows once
  }
  void Step(int i) {
    runtime.MoveTo(path[i % path.size()]);
    runtime.Step();
  }
};

void ReportAllocations(benchmark::State& state, uint64_t before) {
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}

// The pointer rests: the event stage raycasts and checks enter/exit; nothing changes.
void BM_UiFrameIdle(benchmark::State& state) {
  UiBench bench;
  bench.runtime.MoveTo({500, 500});
  bench.runtime.Step(3);
  const uint64_t before = bench::Allocations();
  for (auto _ : state) bench.runtime.Step();
  ReportAllocations(state, before);
}
BENCHMARK(BM_UiFrameIdle)->Unit(benchmark::kMicrosecond);

// The pointer moves every frame: hover tints change, so layout and the draw traversal run.
void BM_UiFrameHover(benchmark::State& state) {
  UiBench bench;
  int i = 0;
  const uint64_t before = bench::Allocations();
  for (auto _ : state) bench.Step(i++);
  ReportAllocations(state, before);
}
BENCHMARK(BM_UiFrameHover)->Unit(benchmark::kMicrosecond);

// The layout pass alone over the whole scene, forced every frame.
void BM_UiLayoutPass(benchmark::State& state) {
  UiBench bench;
  Scene& scene = bench.runtime.scene();
  const uint64_t before = bench::Allocations();
  for (auto _ : state) LayoutPass::Run(scene, {1920, 1080});
  ReportAllocations(state, before);
}
BENCHMARK(BM_UiLayoutPass)->Unit(benchmark::kMicrosecond);

}  // namespace

// The scene model's own costs: an empty frame of a 500-object scene, and Instantiate + Destroy
// of a 50-object template.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/HeadlessRuntime.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

// A component with nothing to do, so the frame measures the passes themselves.
class Idle : public engine::Cloneable<Idle> {};

void AddTree(engine::GameObject& parent, int count, int fanOut) {
  for (int i = 0; i < count; i += fanOut) {
    engine::GameObject* group = parent.AddChild("Group");
    group->AddComponent<Idle>();
    for (int j = 1; j < fanOut && i + j < count; ++j) group->AddChild("Leaf")->AddComponent<Idle>();
  }
}

void EmptyFrame500(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::HeadlessRuntime rt;
  rt.Load([](engine::Scene& s) { AddTree(*s.CreateRoot("Root"), 499, 10); });
  rt.Step();
  for (auto _ : state) rt.Step();
  state.counters["objects"] = static_cast<double>(rt.scene().ObjectCount());
}
BENCHMARK(EmptyFrame500)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void InstantiateAndDestroy50(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::HeadlessRuntime rt;
  rt.Load([](engine::Scene& s) { s.CreateRoot("Root"); });
  auto original = std::make_unique<engine::GameObject>("Template");
  AddTree(*original, 49, 7);
  for (auto _ : state) {
    engine::GameObject* copy = engine::Instantiate(*original);
    engine::Destroy(copy);
    rt.scene().FlushDestroys();
  }
}
BENCHMARK(InstantiateAndDestroy50)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

// Checking every bundled level with all its ways counted: what `inlay-levels check` does.
#include <benchmark/benchmark.h>

#include "FolderCheck.h"
#include "LevelFolder.h"

namespace {

void CheckBundledLevels(benchmark::State& state) {
  for (auto _ : state) {
    const levels::FolderReport report = levels::FolderCheck::Run(levels::LevelFolder::BundledAssets());
    if (!report.Passed()) state.SkipWithError(report.problems.front().c_str());
    benchmark::DoNotOptimize(report);
  }
}
BENCHMARK(CheckBundledLevels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

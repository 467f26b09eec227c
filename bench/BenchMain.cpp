// The benchmark programs' entry point: the runs share one engine context, as a game's frames do.
#include <benchmark/benchmark.h>

#include "engine/Context.h"

int main(int argc, char** argv) {
  engine::Context context;
  const engine::ContextScope scope(context);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

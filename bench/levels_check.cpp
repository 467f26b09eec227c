// Checking every bundled level with all its ways counted: what `inlay-levels check` does. And the
// check behind the editor's save note, its ways counted up to the editor's limit, on the bundled
// level with the most ways and on a wide open board.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "FolderCheck.h"
#include "LevelFolder.h"
#include "Rules/LevelVerdict.h"
#include "TextFile.h"

namespace {

void CheckBundledLevels(benchmark::State& state) {
  for (auto _ : state) {
    const levels::FolderReport report = levels::FolderCheck::Run(levels::LevelFolder::BundledAssets());
    if (!report.Passed()) state.SkipWithError(report.problems.front().c_str());
    benchmark::DoNotOptimize(report);
  }
}
BENCHMARK(CheckBundledLevels)->Unit(benchmark::kMillisecond);

// The editor counts up to 1000 ways.
constexpr uint64_t kEditorWaysLimit = 1000;

void CheckSavedLevel(benchmark::State& state, const std::string& text) {
  const levels::FolderCatalogue catalogue = levels::LevelFolder::ReadCatalogue(levels::LevelFolder::BundledAssets());
  const auto file = std::make_shared<const engine::TextAsset>(engine::TextAsset{"41", text});
  for (auto _ : state) {
    const rules::LevelVerdict verdict = rules::LevelVerdict::Of(file, catalogue.catalogue, 41, kEditorWaysLimit);
    if (verdict.ways == 0) state.SkipWithError("the level did not pass");
    benchmark::DoNotOptimize(verdict);
  }
}

void SaveNoteOnLevelTwo(benchmark::State& state) {
  CheckSavedLevel(state, levels::TextFile::Read(levels::LevelFolder::BundledAssets() / "2.csv")->text);
}
BENCHMARK(SaveNoteOnLevelTwo)->Unit(benchmark::kMicrosecond);

// Two rows of obstacles leave an open 8 x 6 area: thousands of ways.
void SaveNoteOnAnOpenBoard(benchmark::State& state) {
  CheckSavedLevel(state,
                  "ID,SizeX,SizeY,SaveX,SaveY\n0,8,1,0,0\n1,4,1,0,1\n2,4,1,4,1\n3,1,2,0,2\n4,1,3,1,2\n5,2,2,6,2\n"
                  "6,1,4,0,4\n7,2,3,1,5\n8,3,3,3,5\n9,2,4,6,4\n10,4,3,2,2\n");
}
BENCHMARK(SaveNoteOnAnOpenBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

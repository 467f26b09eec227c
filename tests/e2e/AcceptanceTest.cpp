// The real inlay binary, run headless as a player or CI would: command line, screenshots,
// replays and the state it dumps at exit. Positions are never assumed: each test reads the
// rects of what it acts on from a first run's dump and writes its replay from them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "BoardCells.h"
#include "ChildProcess.h"
#include "GameBinary.h"
#include "DropPlanner.h"
#include "DumpReading.h"
#include "LevelFile.h"
#include "ReplayWriter.h"
#include "support/TempDir.h"

namespace acceptance {
namespace {

using nlohmann::json;
using testsupport::TempDir;
using ::testing::UnorderedElementsAreArray;

// Frames for the scene to build, and for a screen or a drop to settle.
constexpr int kSettleFrames = 5;
// A drag as a hand makes it: small moves, a few frames apart.
constexpr int kDragSteps = 12;
constexpr int kFramesPerDragStep = 3;
constexpr int kStartBlocks = 3;  // placed at the start of every level but the first

std::string Describe(const ChildResult& run) {
  if (run.timedOut) return "inlay did not finish within its time limit; its errors:\n" + run.errors;
  return "inlay exited with " + std::to_string(run.exitCode) + "; its errors:\n" + run.errors;
}

class InlayRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!kInlay) GTEST_SKIP() << kNoInlay;
  }

  // Later runs start at `level`, through the preference file.
  void StartAtLevel(int level) { prefs_ = json{{"CurrentLevel", level}}.dump(); }

  static ChildResult RunInlay(const TempDir& folder, const std::vector<std::string>& arguments) {
    return RunChild(kInlay, arguments, folder.path(), kRunLimit);
  }

  // Headless, with `folder` as the data folder.
  ChildResult RunHeadless(const TempDir& folder, std::vector<std::string> arguments) const {
    if (prefs_) folder.Write("prefs.json", *prefs_);
    arguments.insert(arguments.begin(), {"--headless", "--data-dir", folder.path()});
    return RunInlay(folder, arguments);
  }

  json DumpAfterFrames(int frames) const { return DumpOfRun({"--frames", std::to_string(frames)}); }

  json DumpAfterReplay(const ReplayWriter& replay) const {
    return DumpOfRun({"--frames", std::to_string(replay.frames())}, &replay);
  }

 private:
  // One run in a fresh data folder, so no run sees what an earlier one saved.
  json DumpOfRun(std::vector<std::string> arguments, const ReplayWriter* replay = nullptr) const {
    const TempDir folder;
    const std::string dumpFile = folder.File("state.json");
    arguments.insert(arguments.end(), {"--dump-state", dumpFile});
    if (replay) arguments.insert(arguments.end(), {"--replay", folder.Write("input.replay", replay->text())});
    const ChildResult run = RunHeadless(folder, arguments);
    if (run.exitCode != 0) throw std::runtime_error(Describe(run));
    std::ifstream in(dumpFile);
    if (!in) throw std::runtime_error("inlay exited with 0 but wrote no state dump");
    return json::parse(in);
  }

  std::optional<std::string> prefs_;
};

// --- The command line --------------------------------------------------------------------

TEST_F(InlayRun, TenHeadlessFramesExitCleanly) {
  const TempDir folder;
  const ChildResult run = RunHeadless(folder, {"--frames", "10"});
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
}

uint32_t BigEndian32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
  return value;
}

TEST_F(InlayRun, AScreenshotIsAFullHdPng) {
  const TempDir folder;
  const std::string file = folder.File("out.png");
  const ChildResult run = RunHeadless(folder, {"--frames", "3", "--screenshot", "3:" + file});
  ASSERT_EQ(run.exitCode, 0) << Describe(run);

  const std::string png = folder.Read("out.png");
  ASSERT_GE(png.size(), 24u) << "no PNG at " << file;
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(png.substr(12, 4), "IHDR");  // the first chunk, right after the signature
  EXPECT_EQ(BigEndian32(png, 16), 1920u);
  EXPECT_EQ(BigEndian32(png, 20), 1080u);
}

TEST_F(InlayRun, VersionIsPrinted) {
  const TempDir folder;
  const ChildResult run = RunInlay(folder, {"--version"});
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  EXPECT_EQ(run.output, "inlay " INLAY_VERSION "\n");
}

struct BadLine {
  const char* name;
  const char* line;
};

class MalformedReplay : public InlayRun, public ::testing::WithParamInterface<BadLine> {};

// The bad line is the third, after a comment and a good line, so comments count as lines.
TEST_P(MalformedReplay, IsRefusedNamingTheFileAndLine) {
  const TempDir folder;
  const std::string replay = folder.Write("bad.replay", std::string("# made by hand\n1 move 10 10\n") + GetParam().line + "\n");
  const ChildResult run = RunHeadless(folder, {"--replay", replay});
  EXPECT_EQ(run.exitCode, 2) << Describe(run);
  EXPECT_THAT(run.errors, ::testing::HasSubstr(replay + ", line 3"));
}

INSTANTIATE_TEST_SUITE_P(Lines, MalformedReplay,
                         ::testing::Values(BadLine{"UnknownEvent", "3 jump 10 10"},
                                           BadLine{"MissingCoordinate", "3 move 10"},
                                           BadLine{"FrameZero", "0 move 10 10"},  // frames count from 1
                                           BadLine{"WordForNumber", "3 down 0 ten 10"}),
                         [](const ::testing::TestParamInfo<BadLine>& info) { return info.param.name; });

// --- The first start and the start of level 2 ------------------------------------------

TEST_F(InlayRun, AnEmptyDataFolderStartsAtLevelOneOnTheMenu) {
  const json dump = DumpAfterFrames(kSettleFrames);
  EXPECT_EQ(dump.at("level"), 1);
  EXPECT_EQ(dump.at("stars"), 99);
  EXPECT_EQ(dump.at("levelReward"), 3);
  EXPECT_EQ(dump.at("screens"), json::array({"MainUI"}));
  EXPECT_TRUE(dump.at("msgBoxType").is_null()) << dump.at("msgBoxType");
}

TEST_F(InlayRun, LevelTwoStartsWithTheFirstRowsOfItsLevelFile) {
  StartAtLevel(2);
  const json dump = DumpAfterFrames(kSettleFrames);
  const std::vector<BoardBlock> expected = ReadLevelBlocks(2, kStartBlocks);
  EXPECT_EQ(dump.at("level"), 2);
  EXPECT_THAT(BoardBlocks(dump), UnorderedElementsAreArray(expected));
  EXPECT_EQ(ReadBoard(dump).occupied, CellsOf(expected));
}

// --- Ending on a signal -------------------------------------------------------------------

// Frames enough for a run that only a signal ends.
constexpr int kEndlessFrames = 2'000'000'000;

// The integer `key` of the preference file in `folder`, once the file is there.
std::optional<int> StoredInt(const TempDir& folder, const std::string& key) {
  std::ifstream in(folder.File("prefs.json"));
  if (!in) return std::nullopt;
  const json prefs = json::parse(in, nullptr, false);
  if (!prefs.is_object() || !prefs.contains(key) || !prefs.at(key).is_number_integer()) return std::nullopt;
  return prefs.at(key).get<int>();
}

class EndedBySignal : public InlayRun, public ::testing::WithParamInterface<int> {};

// The daily reward is saved at the tap, while the game still runs; the signal then ends the
// run cleanly, and the next start has the stars.
TEST_P(EndedBySignal, ADailyRewardClaimedBeforeItIsThereAtTheNextStart) {
  const json menu = DumpAfterFrames(kSettleFrames);
  ReplayWriter replay;
  replay.Wait(kSettleFrames);
  replay.Click(FindControl(menu, "MainUI", "ButtonDailyReward").Centre());
  const TempDir folder;
  RunningChild game(kInlay,
                    {"--headless", "--data-dir", folder.path(), "--replay", folder.Write("input.replay", replay.text()),
                     "--frames", std::to_string(kEndlessFrames)},
                    folder.path());
  const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
  while (StoredInt(folder, "LevelStar") != 104 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(StoredInt(folder, "LevelStar"), 104) << "the reward was not saved while the game ran";

  game.Signal(GetParam());
  const ChildResult ended = game.Finish(kRunLimit);
  ASSERT_EQ(ended.exitCode, 0) << Describe(ended);

  const ChildResult next = RunHeadless(folder, {"--frames", std::to_string(kSettleFrames), "--dump-state", folder.File("next.json")});
  ASSERT_EQ(next.exitCode, 0) << Describe(next);
  const json dump = json::parse(folder.Read("next.json"));
  EXPECT_EQ(dump.at("stars"), 104);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

// --- Dragging a block out of the list at level 2 -----------------------------------------

// Level 2 after the menu's Play button; `replay_` holds the input so far and goes on from there.
class LevelTwoInPlay : public InlayRun {
 protected:
  // Plays with `pointer` from the start: the menu's Play button too.
  void PlayWith(Pointer pointer) {
    replay_ = ReplayWriter(pointer);
    LevelTwoInPlay::SetUp();
  }

  void SetUp() override {
    InlayRun::SetUp();
    if (IsSkipped()) return;
    StartAtLevel(2);
    const json menu = DumpAfterFrames(kSettleFrames);
    replay_.Wait(kSettleFrames);
    replay_.Click(FindControl(menu, "MainUI", "ButtonPlay").Centre());
    replay_.Wait(kSettleFrames);
    inPlay_ = DumpAfterReplay(replay_);
    ASSERT_EQ(inPlay_.at("screens"), json::array({"GameToolUI"})) << "Play did not take the game from the menu";
    startBlocks_ = BoardBlocks(inPlay_);
    ASSERT_EQ(startBlocks_.size(), static_cast<size_t>(kStartBlocks));
  }

  // Presses `button` clear of its turn button, drags to `drop`'s quarter and returns where the
  // pointer rests, still pressed.
  ScreenPoint DragOnto(const json& button, const Drop& drop) {
    const ScreenPoint grip = ScreenRect::FromJson(button.at("rect")).At(0.15, 0.5);
    for (const ScreenRect& turn : ControlsNamed(inPlay_, "ButtonRotation")) {
      if (turn.Contains(grip)) throw std::runtime_error("the grip on the button would turn its block");
    }
    const ScreenPoint target = QuarterCentre(SlotRect(inPlay_, drop.slot), drop.quarter);
    replay_.Drag(grip, target, kDragSteps, kFramesPerDragStep);
    return target;
  }

  static Cell SizeOf(const json& button) { return CellFromJson(button.at("size")); }

  ReplayWriter replay_;
  json inPlay_;
  std::vector<BoardBlock> startBlocks_;
};

struct DropCase {
  int quarter;
  Pointer pointer;
};

// The quarter decides on which side of the slot an even-sized block extends, so both are tried;
// a finger on the desktop drops as the mouse does.
class DropOnFreeSlots : public LevelTwoInPlay, public ::testing::WithParamInterface<DropCase> {
 protected:
  void SetUp() override { PlayWith(GetParam().pointer); }
};

TEST_P(DropOnFreeSlots, StoresTheBlockAndTakesItsButtonOut) {
  const json first = ListButtons(inPlay_).at(0);
  const int id = first.at("id");
  const BoardPicture board = ReadBoard(inPlay_);
  const std::optional<Drop> drop = PlanDropOnFreeSlots(board, SizeOf(first), GetParam().quarter);
  ASSERT_TRUE(drop) << "no free place on the board for " << SizeOf(first);

  replay_.Release(DragOnto(first, *drop));
  replay_.Wait(kSettleFrames);
  const json after = DumpAfterReplay(replay_);

  std::vector<BoardBlock> expected = startBlocks_;
  expected.push_back({id, SizeOf(first), drop->anchor});
  EXPECT_THAT(BoardBlocks(after), UnorderedElementsAreArray(expected))
      << "released over slot " << drop->slot << " in quarter " << drop->quarter;
  EXPECT_EQ(ReadBoard(after).occupied, CellsOf(expected));

  std::vector<int> buttonsLeft = ButtonIds(inPlay_);
  std::erase(buttonsLeft, id);
  EXPECT_EQ(ButtonIds(after), buttonsLeft);
  std::vector<int> itemsLeft = inPlay_.at("list").at("items").get<std::vector<int>>();
  std::erase(itemsLeft, id);
  EXPECT_EQ(after.at("list").at("items").get<std::vector<int>>(), itemsLeft);
  EXPECT_TRUE(after.at("hand").is_null()) << after.at("hand");
}

INSTANTIATE_TEST_SUITE_P(Quarters, DropOnFreeSlots,
                         ::testing::Values(DropCase{4, Pointer::Mouse}, DropCase{1, Pointer::Mouse},
                                           DropCase{4, Pointer::Finger}),
                         [](const ::testing::TestParamInfo<DropCase>& info) {
                           return "Quarter" + std::to_string(info.param.quarter) +
                                  (info.param.pointer == Pointer::Finger ? "ByFinger" : "");
                         });

TEST_F(LevelTwoInPlay, ADropAcrossTheRightEdgeGivesTheBlockBack) {
  const json& buttons = ListButtons(inPlay_);
  const auto wide = std::find_if(buttons.begin(), buttons.end(), [](const json& b) { return SizeOf(b).x > 1; });
  ASSERT_NE(wide, buttons.end()) << "no block wider than one slot in the list";
  const json button = *wide;
  const int id = button.at("id");
  const std::optional<Drop> drop = PlanDropAcrossRightEdge(ReadBoard(inPlay_), SizeOf(button));
  ASSERT_TRUE(drop) << "no row where " << SizeOf(button) << " reaches past the edge over free slots only";
  const ScreenPoint end = DragOnto(button, *drop);

  // Without this the test would also pass if the drag never took the block.
  ReplayWriter holding = replay_;
  holding.Wait(kSettleFrames);
  const json held = DumpAfterReplay(holding);
  ASSERT_FALSE(held.at("hand").is_null()) << "the drag did not take the block";
  EXPECT_EQ(held.at("hand").at("id"), id);
  EXPECT_DOUBLE_EQ(ButtonWithId(held, id).at("alpha").get<double>(), 0.5);

  replay_.Release(end);
  replay_.Wait(kSettleFrames);
  const json after = DumpAfterReplay(replay_);

  EXPECT_EQ(BoardBlocks(after), startBlocks_) << "released over slot " << drop->slot;
  EXPECT_EQ(ReadBoard(after).occupied, ReadBoard(inPlay_).occupied);
  EXPECT_EQ(ButtonIds(after), ButtonIds(inPlay_));
  for (const json& b : ListButtons(after)) EXPECT_DOUBLE_EQ(b.at("alpha").get<double>(), 1.0) << "button " << b.at("id");
  EXPECT_EQ(after.at("list").at("items"), inPlay_.at("list").at("items"));
  EXPECT_TRUE(after.at("hand").is_null()) << after.at("hand");
}


bool ShownDisabled(const json& dump, std::string_view name) {
  const json& disabled = dump.at("disabledControls");
  return std::any_of(disabled.begin(), disabled.end(),
                     [&](const json& path) { return path.get<std::string>().ends_with("/" + std::string(name)); });
}

// The toolbar's buttons and the keys walk the same history, each step free of charge; each
// button is shown disabled while it has nothing to do.
TEST_F(LevelTwoInPlay, UndoAndRedoFromTheToolbarAndTheKeys) {
  EXPECT_TRUE(ShownDisabled(inPlay_, "ButtonUndo"));
  EXPECT_TRUE(ShownDisabled(inPlay_, "ButtonRedo"));
  const json first = ListButtons(inPlay_).at(0);
  const std::optional<Drop> drop = PlanDropOnFreeSlots(ReadBoard(inPlay_), SizeOf(first), 4);
  ASSERT_TRUE(drop);
  replay_.Release(DragOnto(first, *drop));
  replay_.Wait(kSettleFrames);
  const json placed = DumpAfterReplay(replay_);
  ASSERT_EQ(BoardBlocks(placed).size(), startBlocks_.size() + 1) << "the drop stored nothing";
  EXPECT_FALSE(ShownDisabled(placed, "ButtonUndo"));
  EXPECT_TRUE(ShownDisabled(placed, "ButtonRedo"));

  const auto expectStart = [&](const json& dump, const char* after) {
    EXPECT_THAT(BoardBlocks(dump), UnorderedElementsAreArray(startBlocks_)) << after;
    EXPECT_EQ(dump.at("list").at("items"), inPlay_.at("list").at("items")) << after;
    EXPECT_TRUE(ShownDisabled(dump, "ButtonUndo")) << after;
    EXPECT_FALSE(ShownDisabled(dump, "ButtonRedo")) << after;
    EXPECT_EQ(dump.at("stars"), inPlay_.at("stars")) << after;
  };
  const auto expectPlaced = [&](const json& dump, const char* after) {
    EXPECT_THAT(BoardBlocks(dump), UnorderedElementsAreArray(BoardBlocks(placed))) << after;
    EXPECT_EQ(dump.at("list").at("items"), placed.at("list").at("items")) << after;
    EXPECT_EQ(dump.at("stars"), inPlay_.at("stars")) << after;
  };
  const auto step = [&](auto act) {
    act();
    replay_.Wait(kSettleFrames);
    return DumpAfterReplay(replay_);
  };
  expectStart(step([&] { replay_.Click(FindControl(inPlay_, "GameToolUI(Clone)", "ButtonUndo").Centre()); }), "ButtonUndo");
  expectPlaced(step([&] { replay_.Key("Ctrl+Y"); }), "Ctrl+Y");
  expectStart(step([&] { replay_.Key("Ctrl+Z"); }), "Ctrl+Z");
  expectPlaced(step([&] { replay_.Key("Ctrl+Shift+Z"); }), "Ctrl+Shift+Z");
  replay_.Key("Ctrl+Z");
  expectPlaced(step([&] { replay_.Click(FindControl(inPlay_, "GameToolUI(Clone)", "ButtonRedo").Centre()); }), "ButtonRedo");
}

}  // namespace
}  // namespace acceptance

// A level played with the keyboard alone and one with a controller alone, through the real
// binary: the replay holds key presses or controller buttons and nothing else, and the state
// dump shows the level complete and the next one started.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "BoardCells.h"
#include "ChildProcess.h"
#include "GameBinary.h"
#include "DumpReading.h"
#include "LevelFile.h"
#include "support/TempDir.h"

namespace acceptance {
namespace {

using nlohmann::json;
using testsupport::TempDir;

constexpr int kSettleFrames = 5;
constexpr int kLevel = 2;
constexpr int kLevelRows = 11;
constexpr int kStartBlocks = 3;
constexpr int kBoardSide = 8;

enum class Device { Keyboard, Controller };
enum class Press { Up, Down, Left, Right, Pick, Turn, Cancel, NextGroup };

// Key and controller button of each press.
struct Binding {
  const char* key;
  const char* button;
};
Binding BindingOf(Press press) {
  switch (press) {
    case Press::Up: return {"Up", "dpup"};
    case Press::Down: return {"Down", "dpdown"};
    case Press::Left: return {"Left", "dpleft"};
    case Press::Right: return {"Right", "dpright"};
    case Press::Pick: return {"Return", "a"};
    case Press::Turn: return {"R", "y"};
    case Press::Cancel: return {"Escape", "b"};
    case Press::NextGroup: return {"Tab", "rightshoulder"};
  }
  return {"", ""};
}

// A replay of presses only, two frames apart: a key, or a controller button down and up.
class PressReplay {
 public:
  explicit PressReplay(Device device) : device_(device) {}

  void Wait(int frames) { frame_ += frames; }
  void Tap(Press press, int times = 1) {
    for (int i = 0; i < times; ++i) {
      const Binding b = BindingOf(press);
      if (device_ == Device::Keyboard) {
        Line(++frame_, std::string("key ") + b.key);
      } else {
        Line(++frame_, std::string("pad ") + b.button + " down");
        Line(frame_ + 1, std::string("pad ") + b.button + " up");
      }
      ++frame_;
    }
  }
  int frames() const { return frame_; }
  const std::string& text() const { return text_; }

 private:
  void Line(int frame, const std::string& event) { text_ += std::to_string(frame) + " " + event + "\n"; }

  Device device_;
  int frame_ = 0;
  std::string text_;
};

class FocusPlay : public ::testing::TestWithParam<Device> {
 protected:
  void SetUp() override {
    if (!kInlay) GTEST_SKIP() << kNoInlay;
  }

  // The state at the end of `replay`, played from the menu of level 2 in a fresh data folder.
  static json DumpAfter(const PressReplay& replay) {
    const TempDir folder;
    folder.Write("prefs.json", json{{"CurrentLevel", kLevel}}.dump());
    const std::string dump = folder.File("state.json");
    const ChildResult run = RunChild(kInlay,
                                     {"--headless", "--data-dir", folder.path(), "--frames",
                                      std::to_string(replay.frames()), "--replay",
                                      folder.Write("input.replay", replay.text()), "--dump-state", dump},
                                     folder.path(), kRunLimit);
    if (run.exitCode != 0) throw std::runtime_error("inlay exited with " + std::to_string(run.exitCode) + ":\n" + run.errors);
    std::ifstream in(dump);
    return json::parse(in);
  }
};

TEST_P(FocusPlay, FinishesALevelAndStartsTheNextWithoutThePointer) {
  PressReplay replay(GetParam());
  replay.Wait(kSettleFrames);
  replay.Tap(Press::Pick);  // the menu's Play has the focus
  replay.Wait(kSettleFrames);
  const json inPlay = DumpAfter(replay);
  ASSERT_EQ(inPlay.at("screens"), json::array({"GameToolUI"})) << "Play was not pressed";
  EXPECT_EQ(inPlay.at("focus").at("group"), "list");

  std::vector<int> items = inPlay.at("list").at("items").get<std::vector<int>>();
  const std::vector<BoardBlock> rows = ReadLevelBlocks(kLevel, kLevelRows);
  for (size_t r = kStartBlocks; r < rows.size(); ++r) {
    const BoardBlock& row = rows[r];
    const auto listed = std::find(items.begin(), items.end(), row.id);
    ASSERT_NE(listed, items.end()) << "block " << row.id << " is not in the list";
    // To the top of the list, down to the block, turned if need be, and taken.
    replay.Tap(Press::Up, static_cast<int>(items.size()));
    replay.Tap(Press::Down, static_cast<int>(listed - items.begin()));
    const Cell size = CellFromJson(ButtonWithId(inPlay, row.id).at("size"));
    if (size != row.size) {
      ASSERT_EQ((Cell{size.y, size.x}), row.size) << "block " << row.id << " cannot be turned to its place";
      replay.Tap(Press::Turn);
    }
    replay.Tap(Press::Pick);
    // To the lower left corner, then over to its anchor, and placed.
    replay.Tap(Press::Left, kBoardSide);
    replay.Tap(Press::Down, kBoardSide);
    replay.Tap(Press::Right, row.anchor.x);
    replay.Tap(Press::Up, row.anchor.y);
    replay.Tap(Press::Pick);
    items.erase(listed);
  }
  replay.Wait(kSettleFrames);
  const json complete = DumpAfter(replay);
  EXPECT_EQ(BoardBlocks(complete), rows);
  EXPECT_NE(std::find(complete.at("screens").begin(), complete.at("screens").end(), "NextLevelUI"),
            complete.at("screens").end())
      << complete.at("screens");
  const json& focus = complete.at("focus");
  EXPECT_EQ(focus.at("group"), "controls");
  EXPECT_NE(focus.value("control", "").find("ButtonNextLevel"), std::string::npos) << focus;

  replay.Tap(Press::Pick);
  replay.Wait(kSettleFrames);
  const json next = DumpAfter(replay);
  EXPECT_EQ(next.at("level"), kLevel + 1);
  EXPECT_EQ(next.at("screens"), json::array({"GameToolUI"}));
  EXPECT_EQ(next.at("focus").at("group"), "list") << "the new level's list has the focus again";
}

// A block turned in hand and then cancelled goes back to its place in the list, turned as it
// was in hand, and Tab takes the focus on from the list to the board.
TEST_P(FocusPlay, ABlockTurnedInHandAndCancelledGoesBackToItsPlaceInTheList) {
  PressReplay replay(GetParam());
  replay.Wait(kSettleFrames);
  replay.Tap(Press::Pick);
  replay.Wait(kSettleFrames);
  const json inPlay = DumpAfter(replay);
  const json first = ListButtons(inPlay).at(0);
  replay.Tap(Press::Pick);
  replay.Tap(Press::Right, 2);
  replay.Tap(Press::Turn);
  replay.Wait(kSettleFrames);
  const json held = DumpAfter(replay);
  ASSERT_FALSE(held.at("hand").is_null()) << "the focused block was not taken";
  EXPECT_EQ(held.at("hand").at("id"), first.at("id"));
  const Cell size = CellFromJson(first.at("size"));
  EXPECT_EQ(CellFromJson(held.at("hand").at("size")), (Cell{size.y, size.x}));
  EXPECT_EQ(ButtonWithId(held, first.at("id")).at("size"), held.at("hand").at("size"))
      << "the waiting button turns with the held block";
  EXPECT_EQ(held.at("focus").at("group"), "board");
  EXPECT_EQ(held.at("focus").at("slot"), json::array({2, 0}));

  replay.Tap(Press::Cancel);
  replay.Tap(Press::NextGroup);
  replay.Wait(kSettleFrames);
  const json after = DumpAfter(replay);
  EXPECT_TRUE(after.at("hand").is_null()) << after.at("hand");
  EXPECT_EQ(after.at("list").at("items"), inPlay.at("list").at("items"));
  EXPECT_EQ(ListButtons(after).at(0).at("size"), held.at("hand").at("size"));
  EXPECT_DOUBLE_EQ(ListButtons(after).at(0).at("alpha").get<double>(), 1.0);
  EXPECT_EQ(BoardBlocks(after), BoardBlocks(inPlay));
  EXPECT_EQ(after.at("focus").at("group"), "board");
}

INSTANTIATE_TEST_SUITE_P(Devices, FocusPlay, ::testing::Values(Device::Keyboard, Device::Controller),
                         [](const ::testing::TestParamInfo<Device>& info) {
                           return info.param == Device::Keyboard ? "Keyboard" : "Controller";
                         });

}  // namespace
}  // namespace acceptance

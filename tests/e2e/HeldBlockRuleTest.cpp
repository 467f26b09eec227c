// The one rule for a held block: whatever else happens while a block is held, the block first
// goes back where it came from, then the action runs. Played on the whole game with the
// designer's tools: each action is taken once with a block held and once without, and the two
// games must end with the same board, list and hand.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>

#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/Require.h"
#include "Script/UI/MainUI.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/StateDump.h"
#include "engine/Time.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Dropdown.h"
#include "support/game/LiveGame.h"

namespace {

using testsupport::LiveGame;
using Vector2 = engine::Vector2;

constexpr int32_t kChest = 5;   // 2 × 2
constexpr int32_t kDomino = 3;  // 1 × 2
// Level 2 lays a Rock at (6, 0), a Brick at (0, 5) and a Boulder at (0, 4); the player's Chest
// goes to (2, 2).
constexpr IntVector2 kChestSlot{2, 2};

InvenGridManager& Board() { return *ItemButtonScript::invenManager(); }

Vector2 SectorPoint(IntVector2 slot, int quadNum) {
  for (const SlotSectorScript* sector : Board().slotGrid.at(slot.x, slot.y)->GetComponentsInChildren<SlotSectorScript>()) {
    if (sector->QuadNum == quadNum) return sector->transform().worldRect().center();
  }
  throw std::logic_error("no such quarter");
}

Vector2 ButtonPoint(int32_t globalID) {
  for (const auto& button : Board().listManager->currentButtonList) {
    if (button->GetComponent<ItemButtonScript>()->item->GlobalID == globalID) return button->transform().worldRect().center();
  }
  throw std::logic_error("no button of kind " + std::to_string(globalID));
}

engine::GameObject& Named(const char* name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  if (!object) throw std::logic_error(std::string("no ") + name + " on show");
  return *object;
}

// Level 2 in play, with the designer's tools and the player's Chest on the board.
struct Game {
  Game() : live({1920, 1080}, R"({"CurrentLevel": 2})", GameOptions{.designer = true}) {
    live.Click(live.game()._MainUI->_BtnPlay->gameObject());
    live.runtime().Drag(ButtonPoint(kChest), SectorPoint({3, 3}, 3));
  }
  LiveGame live;
};

// The holdings as the state dump shows them, with the board's blocks in a fixed order.
nlohmann::json Holdings() {
  nlohmann::json dump = engine::StateDump::Build();
  nlohmann::json blocks = dump["board"]["blocks"];
  std::sort(blocks.begin(), blocks.end());
  nlohmann::json buttons = nlohmann::json::array();
  for (const auto& button : dump["list"]["buttons"]) buttons.push_back({button["id"], button["alpha"]});
  return {{"board", blocks}, {"list", dump["list"]["items"]}, {"buttons", buttons}, {"hand", dump["hand"]}};
}

enum class HeldFrom { BoardAfterATap, ListInADrag };

void Hold(Game& g, HeldFrom from) {
  engine::HeadlessRuntime& rt = g.live.runtime();
  if (from == HeldFrom::BoardAfterATap) {
    rt.Click(SectorPoint(kChestSlot, 4));
  } else {
    const Vector2 start = ButtonPoint(kDomino);
    rt.MoveTo(start);
    rt.Step();
    rt.Press(start);
    rt.Step();
    rt.MoveTo(SectorPoint({3, 6}, 1));  // over the board, still pressed
    rt.Step();
  }
  ASSERT_TRUE(ItemScript::selectedItem());
}

void Click(Game& g, const char* control) { g.live.Click(Named(control)); }

struct RuleCase {
  const char* name;
  HeldFrom from;
  std::function<void(Game&)> act;
  void (*prepare)(Game&) = nullptr;  // before the block is held
};

class HeldBlockRule : public testing::TestWithParam<RuleCase> {};

TEST_P(HeldBlockRule, PutsTheBlockBackBeforeTheActionRuns) {
  const RuleCase& c = GetParam();
  nlohmann::json withoutHold;
  {
    engine::Random::Seed(7);
    Game g;
    if (c.prepare) c.prepare(g);
    c.act(g);
    g.live.runtime().Step(2);
    withoutHold = Holdings();
    engine::Application::ClearQuit();
  }
  engine::Random::Seed(7);
  Game g;
  if (c.prepare) c.prepare(g);
  Hold(g, c.from);
  c.act(g);
  g.live.runtime().Release(SectorPoint({3, 6}, 1));  // the end of a drag that was called off
  g.live.runtime().Step(2);
  EXPECT_EQ(Holdings(), withoutHold);
  engine::Application::ClearQuit();
}

auto ClickOn(const char* control) {
  return [control](Game& g) { Click(g, control); };
}

// A Domino stored and taken back, so that Redo has something to do.
void LeaveARedo(Game& g) {
  g.live.runtime().Drag(ButtonPoint(kDomino), SectorPoint({4, 6}, 3));
  Click(g, "ButtonUndo");
}

INSTANTIATE_TEST_SUITE_P(
    Actions, HeldBlockRule,
    testing::Values(
        RuleCase{"Step", HeldFrom::BoardAfterATap, ClickOn("ButtonStep")},
        RuleCase{"ClearBoard", HeldFrom::BoardAfterATap, ClickOn("ButtonClearBoard")},
        RuleCase{"Presets", HeldFrom::BoardAfterATap, ClickOn("ButtonPresets")},
        RuleCase{"ClearList", HeldFrom::BoardAfterATap, ClickOn("ButtonClearList")},
        RuleCase{"Create", HeldFrom::BoardAfterATap, ClickOn("ButtonCreate")},
        RuleCase{"RandomBlock", HeldFrom::BoardAfterATap, ClickOn("ButtonRandom")},
        RuleCase{"EditorSwitch", HeldFrom::BoardAfterATap, ClickOn("ToggleEditor")},
        RuleCase{"UndoButton", HeldFrom::BoardAfterATap, ClickOn("ButtonUndo")},
        RuleCase{"RedoButton", HeldFrom::BoardAfterATap, ClickOn("ButtonRedo"), LeaveARedo},
        RuleCase{"CategoryFilter", HeldFrom::BoardAfterATap, ClickOn("ButtonCategorySun")},
        RuleCase{"QualityFilter", HeldFrom::BoardAfterATap, ClickOn("ButtonQuality")},
        RuleCase{"SortOrder", HeldFrom::BoardAfterATap,
                 [](Game&) { RequireComponent<engine::Dropdown>(Named("DropdownSort")).SetValue(1); }},
        RuleCase{"Tip", HeldFrom::BoardAfterATap, ClickOn("ButtonTip")},
        RuleCase{"Retry", HeldFrom::BoardAfterATap, ClickOn("ButtonRetry")},
        RuleCase{"BackToTheMenu", HeldFrom::BoardAfterATap, ClickOn("ButtonExit")},
        RuleCase{"LevelCompleteScreen", HeldFrom::BoardAfterATap, [](Game& g) { g.live.game().OpenNextLevelUI(); }},
        RuleCase{"NextLevel", HeldFrom::BoardAfterATap, [](Game& g) { g.live.game().NextLevel(); }},
        RuleCase{"EscapeAfterATap", HeldFrom::BoardAfterATap,
                 [](Game& g) {
                   g.live.runtime().Key("Escape");
                   g.live.runtime().Step();
                 }},
        RuleCase{"EscapeInADrag", HeldFrom::ListInADrag,
                 [](Game& g) {
                   g.live.runtime().Key("Escape");
                   g.live.runtime().Step();
                 }},
        RuleCase{"UndoKeysInADrag", HeldFrom::ListInADrag,
                 [](Game& g) {
                   g.live.runtime().Key("Ctrl+Z");
                   g.live.runtime().Step();
                 }},
        RuleCase{"SecondButtonInADrag", HeldFrom::ListInADrag,
                 [](Game& g) {
                   g.live.runtime().Press(SectorPoint({3, 6}, 1), 1);
                   g.live.runtime().Step();
                   g.live.runtime().Release(SectorPoint({3, 6}, 1), 1);
                   g.live.runtime().Step();
                 }},
        RuleCase{"FocusLostInADrag", HeldFrom::ListInADrag,
                 [](Game& g) {
                   g.live.runtime().LoseFocus();
                   g.live.runtime().Step();
                 }},
        RuleCase{"GameEndingInADrag", HeldFrom::ListInADrag,
                 [](Game& g) {
                   engine::Application::Quit();
                   g.live.runtime().Step();
                 }}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// A second finger on a phone calls off the first finger's drag the same way.
TEST(HeldBlockRuleOnTouch, ASecondFingerCallsOffTheDrag) {
  Game g;
  const nlohmann::json before = Holdings();
  engine::HeadlessRuntime& rt = g.live.runtime();
  rt.Touch(engine::TouchPhase::Began, ButtonPoint(kDomino));
  rt.Step();
  rt.Touch(engine::TouchPhase::Moved, SectorPoint({3, 6}, 1));
  rt.Step();
  ASSERT_TRUE(ItemScript::selectedItem());
  rt.Touch(engine::TouchPhase::Began, {1500, 300}, 1);
  rt.Step();
  rt.Touch(engine::TouchPhase::Ended, {1500, 300}, 1);
  rt.Touch(engine::TouchPhase::Ended, SectorPoint({3, 6}, 1));
  rt.Step(2);
  EXPECT_EQ(Holdings(), before);
}

// The trash button is the one tool that acts on the held block itself.
TEST(HeldBlockRuleOnTrash, TheTrashThrowsTheHeldBlockAway) {
  Game g;
  Hold(g, HeldFrom::BoardAfterATap);
  Click(g, "ButtonTrash");
  EXPECT_FALSE(ItemScript::selectedItem());
  const nlohmann::json holdings = Holdings();
  EXPECT_EQ(holdings["board"].size(), 3u);
  EXPECT_EQ(std::count(holdings["list"].begin(), holdings["list"].end(), kChest), 0);
}

}  // namespace

// The tutorial on the real first level, driven through the pointer: its steps, the hand's
// slide, the layers it leaves behind, and how it copes when a scene object it looks for is gone.
#include "Script/UI/GuideUI.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/UI/MainUI.h"
#include "engine/GameObject.h"
#include "engine/HeadlessRuntime.h"
#include "engine/Log.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/SortingLayer.h"
#include "engine/Ui/Text.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

namespace {

using testsupport::LiveGame;

// Plays the tutorial in a live game and follows it through _nCurrenGuideStep. The Tutorial fixture
// clicks Play in the menu, so its tests begin in step 1; a tap on the list button turns the block
// and leads to step 2, dropping it on the highlight leads to step 3, and the tutorial's own Play
// button closes the screen and opens level 2. TutorialHand checks a single frame of the hand's
// slide. TutorialWithoutAnObject starts its own game instead of using the fixture, because one of
// its objects must be hidden before the menu click.
constexpr IntVector2 kTutorialPieceTurned{4, 3};
constexpr IntVector2 kDropSlot{6, 6};  // the middle of the highlighted area, lower left quarter
// The turned block covers columns 4 to 7, whose middle is the left edge of column 6, so the
// pointer has to be in the left half of that slot. Rows 5 to 7 have their middle inside row 6.
constexpr int32_t kLowerLeftQuarter = 3;
// A window smaller than the canvas, so every step works on scaled positions.
constexpr engine::Vector2 kScaledWindow{1280, 720};

class Tutorial : public testing::Test {
 protected:
  explicit Tutorial(std::string_view prefsJson = {}) : live{kScaledWindow, prefsJson} {}
  void SetUp() override {
    live.Click(LiveGame::game()._MainUI->_BtnPlay->gameObject());
    live.runtime().Step();  // the tutorial starts
    ASSERT_TRUE(LiveGame::game()._GuideUI);
  }

  static GuideUI& Guide() { return LiveGame::game()._GuideUI.Require(); }
  static InvenGridManager& Board() { return ItemButtonScript::invenManager().Require(); }
  static ItemButtonScript& PieceButton() {
    return *Guide()._ObjItemButtonPrefab->GetComponent<ItemButtonScript>();
  }
  static engine::GameObject& Named(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    if (!object) throw std::runtime_error("no " + name);
    return *object;
  }

  void Tap(const engine::GameObject& object) { live.Click(object); }
  void DropPieceOnTheHighlight() {
    const engine::GameObject& slot = Board().slotGrid.at(kDropSlot.x, kDropSlot.y).Require();
    for (const SlotSectorScript* sector : slot.GetComponentsInChildren<SlotSectorScript>()) {
      // A slot's sectors are told apart by QuadNum. The drag ends at the centre of the matching
      // sector, not of the slot, so the pointer is clearly inside one quarter.
      if (sector->QuadNum == kLowerLeftQuarter) live.Drag(PieceButton().gameObject(), LiveGame::CentreOf(sector->gameObject()));
    }
  }
  void PressPlay() {
    live.Click(Guide()._ButtonPlay->gameObject());
    live.runtime().Step();  // the closed screen goes at the end of its frame
  }
  // Step 2 moves slots under the tutorial screen to draw them above it. This checks that each slot
  // is a direct child of the board panel again, and the first one that is not ends the search.
  bool AllSlotsOnTheBoard() const {
    const engine::GameObject& panel = Board().gameObject();
    for (int32_t x = 0; x < Board().gridSize.x; ++x) {
      for (int32_t y = 0; y < Board().gridSize.y; ++y) {
        if (Board().slotGrid.at(x, y)->parent() != &panel) return false;
      }
    }
    return true;
  }
  bool LoggedError(const std::string& fragment) const {
    return live.log().ContainsAt(engine::LogLevel::Error, fragment);
  }

  LiveGame live;
};

// The union of the world rects of columns 4–7, rows 5–7.
engine::Rect HighlightedArea(const InvenGridManager& board) {
  // Slot (4,5) gives the lower left corner and slot (7,7) the upper right one, so the gaps between
  // the slots are part of the area.
  const engine::Rect low = board.slotGrid.at(4, 5)->transform().worldRect();
  const engine::Rect high = board.slotGrid.at(7, 7)->transform().worldRect();
  return {low.x, low.y, high.xMax() - low.x, high.yMax() - low.y};
}

// Allows half a unit on each value, since the two rectangles are worked out by different routes on
// a scaled canvas.
void ExpectNear(const engine::Rect& a, const engine::Rect& b) {
  EXPECT_NEAR(a.x, b.x, 0.5f);
  EXPECT_NEAR(a.y, b.y, 0.5f);
  EXPECT_NEAR(a.width, b.width, 0.5f);
  EXPECT_NEAR(a.height, b.height, 0.5f);
}

TEST_F(Tutorial, TheFirstTurnLeadsToTheDragStepAndASecondTurnIsRefused) {
  EXPECT_EQ(Guide()._nCurrenGuideStep, 1);
  EXPECT_EQ(PieceButton().gameObject().parent(), &Guide().gameObject()) << "the button is lifted above the screen";

  Tap(PieceButton().gameObject());
  EXPECT_EQ(Guide()._nCurrenGuideStep, 2);
  EXPECT_EQ(PieceButton().item->Size, kTutorialPieceTurned) << "the tap that moves on still turns the block";
  EXPECT_EQ(Guide()._slot7_7->parent(), &Guide().gameObject());
  EXPECT_TRUE(Guide()._ImageTargetArea->gameObject().activeInHierarchy());
  ExpectNear(Guide()._ImageTargetArea->transform().worldRect(), HighlightedArea(Board()));

  // Turning swaps the two sizes, so a second turn would make the block 3 by 4, which no longer
  // fits the highlighted area of 4 by 3. Step 2 therefore has to refuse it and stay where it is.
  Tap(PieceButton().gameObject());
  EXPECT_EQ(PieceButton().item->Size, kTutorialPieceTurned);
  EXPECT_TRUE(live.log().Contains("引导第三步骤禁止旋转！！！"));
  EXPECT_EQ(Guide()._nCurrenGuideStep, 2);
}

struct HandCase {
  const char* name;
  float distance;  // from the highlight when the frame begins
};

// Takes SetUp from Tutorial, so each distance is tried in a new game that already stands in step
// 1.
class TutorialHand : public Tutorial, public testing::WithParamInterface<HandCase> {};

// One frame moves the hand by 500 units a second; arriving puts it back at the button at once.
TEST_P(TutorialHand, SlidesTowardTheHighlightAndStartsOverInTheFrameItArrives) {
  Tap(PieceButton().gameObject());
  ASSERT_EQ(Guide()._nCurrenGuideStep, 2);
  engine::RectTransform& hand = Guide()._ImageHand->transform();
  const engine::Vector3 target = Guide()._ImageTargetArea->transform().position();
  const engine::Vector3 button = PieceButton().transform().position();
  const float frame = engine::HeadlessRuntime::kFrameTime;
  // Moves the hand away from the target along x only, so the expected position needs a change in
  // one coordinate.
  hand.SetPosition(target + engine::Vector3{GetParam().distance, 0, 0});

  live.runtime().Step(1, frame);

  const float stepLength = GuideUI::kHandSpeed * frame;
  // A distance equal to one frame's movement already counts as arriving, hence the <=. From 100
  // units away the hand ends at 100 less one step; from 0 or 5 it is back at the button in the
  // same frame.
  const engine::Vector3 expected = GetParam().distance <= stepLength
                                       ? button
                                       : target + engine::Vector3{GetParam().distance - stepLength, 0, 0};
  EXPECT_NEAR(hand.position().x, expected.x, 0.01f);
  EXPECT_NEAR(hand.position().y, expected.y, 0.01f);
}

// The boundary case is computed from the same two constants as the movement, so it stays on the
// boundary when either of them changes.
INSTANTIATE_TEST_SUITE_P(Distances, TutorialHand,
                         testing::Values(HandCase{"OnTheHighlight", 0}, HandCase{"WithinOneFrame", 5},
                                         HandCase{"ExactlyOneFrame", GuideUI::kHandSpeed * engine::HeadlessRuntime::kFrameTime},
                                         HandCase{"FurtherAway", 100}),
                         [](const testing::TestParamInfo<HandCase>& info) { return std::string(info.param.name); });

// What the screen shows, as it is drawn: every active object's world rect and every graphic's
// colour.
std::string Picture(const engine::GameObject& object) {
  if (!object.activeSelf()) return "";
  const engine::Rect r = object.transform().worldRect();
  std::ostringstream out;
  out << object.Path() << ' ' << r.x << ' ' << r.y << ' ' << r.width << ' ' << r.height;
  if (const auto* graphic = object.GetComponent<engine::Graphic>()) {
    const engine::Color c = graphic->color();
    out << " colour " << c.r << ' ' << c.g << ' ' << c.b << ' ' << c.a;
  }
  out << '\n';
  for (int i = 0; i < object.childCount(); ++i) out << Picture(*object.GetChild(i));
  return out.str();
}

// Reduced motion on (true) or off.
class TutorialMotion : public testing::WithParamInterface<bool>, public Tutorial {
 protected:
  TutorialMotion() : Tutorial(GetParam() ? R"({"ReducedMotion": 1})" : "") {}

  // Whether a second of frames leaves the picture as it was.
  bool StillForASecond() {
    const std::string before = Picture(testsupport::CanvasRoot());
    live.runtime().Step(60);
    return Picture(testsupport::CanvasRoot()) == before;
  }
};

// With reduced motion nothing in the tutorial moves unless the player moves it: in the drag
// step the hand rests on the highlight, pointing at it, and the highlight shows steadily. With
// full motion the same frames show the hand sliding and the highlight pulsing.
TEST_P(TutorialMotion, NothingMovesButWhatThePlayerMovesWithReducedMotion) {
  const bool reduced = GetParam();
  EXPECT_TRUE(StillForASecond()) << "the turn step";

  Tap(PieceButton().gameObject());
  ASSERT_EQ(Guide()._nCurrenGuideStep, 2);
  live.runtime().Step();
  EXPECT_EQ(StillForASecond(), reduced) << "the drag step";
  if (reduced) {
    const engine::Vector3 hand = Guide()._ImageHand->transform().position();
    const engine::Vector3 target = Guide()._ImageTargetArea->transform().position();
    EXPECT_NEAR(hand.x, target.x, 0.01f);
    EXPECT_NEAR(hand.y, target.y, 0.01f);
    EXPECT_EQ(Guide()._ImageTargetArea->color().a, 1);
  }

  DropPieceOnTheHighlight();
  ASSERT_EQ(Guide()._nCurrenGuideStep, 3);
  live.runtime().Step();
  EXPECT_EQ(StillForASecond(), reduced) << "the play step";
}

INSTANTIATE_TEST_SUITE_P(Motion, TutorialMotion, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Reduced" : "Full"; });

TEST_F(Tutorial, PlayRemovesThePlacedBlocksOwnLayersAndOpensLevelTwo) {
  Tap(PieceButton().gameObject());
  DropPieceOnTheHighlight();
  ASSERT_EQ(Guide()._nCurrenGuideStep, 3);
  // Slot (4,5) is the lower left corner of the highlight, so finding the block stored there also
  // shows that the drop landed where it was aimed. The handle is kept because the block is
  // examined again after the tutorial has closed.
  const engine::Ref<engine::GameObject> piece = Board().slotGrid.at(4, 5)->GetComponent<SlotScript>()->storedItemObject;
  ASSERT_TRUE(piece);
  const auto* layer = piece->GetComponent<engine::SortingLayer>();
  ASSERT_TRUE(layer) << "the tutorial's block is drawn above the screen while it is placed";
  EXPECT_EQ(layer->sortingOrder(), 11);
  EXPECT_TRUE(AllSlotsOnTheBoard());
  EXPECT_TRUE(Guide()._ButtonPlay->gameObject().activeInHierarchy());
  EXPECT_TRUE(Guide()._TextTip2->gameObject().activeInHierarchy());
  EXPECT_EQ(Guide()._ImageHand->gameObject().parent(), &Guide()._ButtonPlay->gameObject());

  PressPlay();
  EXPECT_FALSE(LiveGame::game()._GuideUI);
  // Block objects are pooled, so a drawing layer left on this one would still be there when the
  // object is used for another block.
  EXPECT_EQ(piece->GetComponent<engine::SortingLayer>(), nullptr);
  EXPECT_EQ(LiveGame::game()._nCurrentLevel, 2);
  EXPECT_TRUE(AllSlotsOnTheBoard());

  // The recycled button still carries the tutorial's callback: it now just turns.
  for (const auto& object : Board().listManager->currentButtonList) {
    ItemButtonScript& button = *object->GetComponent<ItemButtonScript>();
    // Only buttons that still have the callback are of interest. With the tutorial closed, the
    // callback must neither fail nor refuse the turn: a size of 2 by 3 has to become 3 by 2.
    if (!button._RotateItemButtonScript) continue;
    const IntVector2 before = button.item->Size;
    button.RotateItem();
    EXPECT_EQ(button.item->Size, IntVector2(before.y, before.x));
  }
  EXPECT_FALSE(live.log().ContainsAt(engine::LogLevel::Error, ""));
}

// The overlay keeps the board out of reach in step 1, but the board calls the last step
// whenever level 1 is won, whatever the step: nothing was moved yet, so nothing goes back.
TEST_F(Tutorial, TheLastStepStraightFromTheFirst) {
  // Calls the step directly, as the board does on a win, skipping the tap and the drop.
  Guide().GuideStep3();
  EXPECT_EQ(Guide()._nCurrenGuideStep, 3);
  EXPECT_TRUE(Guide()._ButtonPlay->gameObject().activeInHierarchy());
  EXPECT_EQ(Guide()._TextTip1->gameObject().parent(), &Guide()._ButtonPlay->gameObject());
  EXPECT_TRUE(AllSlotsOnTheBoard());
  EXPECT_FALSE(live.log().ContainsAt(engine::LogLevel::Error, ""));
  PressPlay();
  EXPECT_FALSE(LiveGame::game()._GuideUI);
  EXPECT_EQ(LiveGame::game()._nCurrentLevel, 2);
}

// The hints name the press the player last made: "click" with the mouse, "tap" with a finger.
TEST_F(Tutorial, HintsSayClickAfterTheMouseAndTapAfterAFinger) {
  EXPECT_EQ(Guide()._TextTip1->text(), "Click the block to turn it");
  const engine::Vector2 away{5, 5};
  live.runtime().Touch(engine::TouchPhase::Began, away);
  live.runtime().Step();
  live.runtime().Touch(engine::TouchPhase::Ended, away);
  live.runtime().Step();
  EXPECT_EQ(Guide()._TextTip1->text(), "Tap the block to turn it");

  Guide().GuideStep3();
  EXPECT_EQ(Guide()._TextTip1->text(), "Tap Play to start the game");
  live.runtime().Click(away);
  EXPECT_EQ(Guide()._TextTip1->text(), "Click Play to start the game");
}

struct MissingCase {
  const char* name;
  const char* hidden;  // renamed away before the step that looks for it
  int beforeStep;      // 1: before the tutorial opens, 2: before the tap, 3: before the drop, 4: before Play
};

class TutorialWithoutAnObject : public testing::TestWithParam<MissingCase> {};

// Whatever is missing is logged, and the player can always close the tutorial with Play.
TEST_P(TutorialWithoutAnObject, LogsItAndStillClosesWithPlay) {
  LiveGame live{kScaledWindow};
  const MissingCase& c = GetParam();
  auto hide = [&](int step) {
    if (step != c.beforeStep) return;
    engine::GameObject* object = engine::GameObject::Find(c.hidden);
    ASSERT_TRUE(object);
    object->name = "elsewhere";
  };
  hide(1);
  live.Click(LiveGame::game()._MainUI->_BtnPlay->gameObject());
  live.runtime().Step();
  GuideUI& guide = LiveGame::game()._GuideUI.Require();
  if (guide._nCurrenGuideStep == 1) {
    hide(2);
    live.Click(guide._ObjItemButtonPrefab.Require());
    hide(3);
    const InvenGridManager& board = ItemButtonScript::invenManager().Require();
    const engine::GameObject& slot = board.slotGrid.at(kDropSlot.x, kDropSlot.y).Require();
    for (const SlotSectorScript* sector : slot.GetComponentsInChildren<SlotSectorScript>()) {
      if (sector->QuadNum == kLowerLeftQuarter)
        live.Drag(guide._ObjItemButtonPrefab.Require(), LiveGame::CentreOf(sector->gameObject()));
    }
  }
  hide(4);
  ASSERT_EQ(guide._nCurrenGuideStep, 3);
  live.Click(guide._ButtonPlay->gameObject());
  live.runtime().Step();

  EXPECT_TRUE(live.log().ContainsAt(engine::LogLevel::Error, std::string("\"") + c.hidden + "\""));
  EXPECT_FALSE(LiveGame::game()._GuideUI);
  EXPECT_EQ(LiveGame::game()._nCurrentLevel, 2);
  const InvenGridManager& board = ItemButtonScript::invenManager().Require();
  for (int32_t x = 0; x < board.gridSize.x; ++x) {
    for (int32_t y = 0; y < board.gridSize.y; ++y) EXPECT_TRUE(board.slotGrid.at(x, y)) << "slot " << x << "," << y;
  }
}

// One object for each of the four moments, so every call of hide takes effect in exactly one case.
INSTANTIATE_TEST_SUITE_P(
    Objects, TutorialWithoutAnObject,
    testing::Values(MissingCase{"ItemButton", "ItemButtonPrefab(Clone)", 1}, MissingCase{"Slot", "slot[5,6]", 2},
                    MissingCase{"BoardPanel", "InvenPanel", 3}, MissingCase{"DropParent", "DropParent", 4}),
    [](const testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

}  // namespace

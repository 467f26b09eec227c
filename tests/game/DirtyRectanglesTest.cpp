// A frame drawn in pieces (only where something changed) shows exactly what a whole redraw
// shows: across a change of screen and a block dragged over the board, every frame is compared,
// pixel for pixel, with the same scene drawn whole on a second surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/UI/GameToolUI.h"
#include "Script/UI/MainUI.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/UiDrawStage.h"
#include "engine/sdl/OffscreenSurface.h"
#include "support/game/LiveGame.h"

namespace {

using testsupport::LiveGame;

constexpr engine::Vector2 kScreen{1280, 720};

class DirtyRectanglesTest : public ::testing::Test {
 protected:
  DirtyRectanglesTest() { live.runtime().platform().SetRenderer(&pieces.renderer()); }

  static InvenGridManager& board() { return *ItemButtonScript::invenManager(); }

  // Runs a frame and draws the scene whole beside it; the two must not differ in one pixel.
  void StepAndCompare(const std::string& what) {
    live.runtime().Step();
    whole.DrawWith(reference.renderer(), true);
    const auto a = pieces.pixels(), b = reference.pixels();
    const auto differ = std::mismatch(a.begin(), a.end(), b.begin());
    if (differ.first != a.end()) {
      const size_t pixel = static_cast<size_t>(differ.first - a.begin()) / 4;
      ADD_FAILURE() << what << ": pixel (" << pixel % static_cast<size_t>(kScreen.x) << ", "
                    << pixel / static_cast<size_t>(kScreen.x) << ") from the top left differs";
    }
    if (!pieces.renderer().regionsDrawn().empty()) ++framesInPieces;
  }

  void ClickAndCompare(const engine::GameObject& target, const std::string& what) {
    const engine::Vector2 at = LiveGame::CentreOf(target);
    live.runtime().MoveTo(at);
    StepAndCompare(what + ", hover");
    live.runtime().Press(at);
    StepAndCompare(what + ", press");
    live.runtime().Release(at);
    StepAndCompare(what + ", release");
    for (int i = 0; i < 3; ++i) StepAndCompare(what + ", after");
  }

  engine::sdl::OffscreenSurface pieces{static_cast<int>(kScreen.x), static_cast<int>(kScreen.y)};
  engine::sdl::OffscreenSurface reference{static_cast<int>(kScreen.x), static_cast<int>(kScreen.y)};
  LiveGame live{kScreen, R"({"CurrentLevel": 2})"};
  engine::UiDrawStage whole{live.runtime().engine()};
  int framesInPieces = 0;
};

TEST_F(DirtyRectanglesTest, AFrameDrawnInPiecesEqualsAWholeRedrawAcrossADragAndAScreenChange) {
  StepAndCompare("the menu");
  ClickAndCompare(LiveGame::game()._MainUI->_BtnPlay->gameObject(), "Play");

  // A block from the list's first button, carried across the board and let go on a slot.
  const engine::GameObject& button = *board().listManager->currentButtonList.front();
  const engine::Vector2 from = LiveGame::CentreOf(button);
  const engine::Vector2 to = board().slotGrid.at(4, 4)->transform().worldRect().center();
  live.runtime().MoveTo(from);
  StepAndCompare("over the button");
  live.runtime().Press(from);
  StepAndCompare("pressed on the button");
  constexpr int kSteps = 16;
  for (int i = 1; i <= kSteps; ++i) {
    live.runtime().MoveTo(from + (to - from) * (static_cast<float>(i) / kSteps));
    StepAndCompare("dragged, step " + std::to_string(i));
  }
  live.runtime().Release(to);
  StepAndCompare("let go");
  for (int i = 0; i < 3; ++i) StepAndCompare("after the drop");

  ClickAndCompare(LiveGame::game()._GameToolUI->_BtnExit->gameObject(), "back to the menu");
  EXPECT_GT(framesInPieces, kSteps / 2) << "the drag is drawn in pieces, not whole";
}

}  // namespace

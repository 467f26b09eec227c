/*
 * Works in single gestures on a running game: level rows say which block belongs where, the
 * objects on screen say where to point, and each gesture goes through the LiveGame. For a row, its
 * button is found by id, turned if its size differs, scrolled into view, dragged to the board, and
 * the slot at the anchor is then read back. Positions are measured afresh for each gesture, since
 * the list moves under the wheel. A step whose outcome is checked throws when it falls short, so a
 * run stops at the first wrong move.
 */
#include "GamePlayer.h"

#include <stdexcept>
#include <string>

#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/UI/GameToolUI.h"
#include "Script/UI/GuideUI.h"
#include "Script/UI/MainUI.h"
#include "Script/UI/NextLevelUI.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/ScrollRect.h"
#include "support/game/LiveGame.h"

namespace {

constexpr int32_t kTutorialLevel = 1;
// Rows 0 to 2 are the blocks a level starts with, so laying begins at the fourth row.
constexpr size_t kFirstPlayerRow = 3;
constexpr int kMaxWheelTurns = 40;
constexpr int kMaxSettleFrames = 120;
constexpr int kQuarters = 4;
constexpr int32_t kLowerLeftQuarter = 3;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

std::string Describe(const std::string& level, const LevelRow& row) {
  return level + ", block " + std::to_string(row.id) + " " + row.size.ToString() +
         " at " + row.anchor.ToString();
}

// Scaled layouts leave rects a rounding error apart where they meet.
constexpr float kPixelSlack = 0.5f;

// The slack loosens all four sides: with the outer left edge at 100, an inner one at 99.7 passes
// and one at 99.4 does not.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x + kPixelSlack >= outer.x && inner.y + kPixelSlack >= outer.y &&
         inner.xMax() <= outer.xMax() + kPixelSlack && inner.yMax() <= outer.yMax() + kPixelSlack;
}

IntVector2 Turned(IntVector2 size) { return {size.y, size.x}; }

}  // namespace

InvenGridManager& GamePlayer::Board() { return ItemButtonScript::invenManager().Require(); }

// Checked first because a click on a hidden control would land on whatever is drawn at that point.
void GamePlayer::Press(const engine::GameObject& control, const char* what) {
  if (!control.activeInHierarchy()) Fail(std::string(what) + " is not shown");
  live_.Click(control);
}

void GamePlayer::PressMenuPlay() {
  Press(testsupport::LiveGame::game()._MainUI->_BtnPlay->gameObject(), "the menu's Play button");
}

void GamePlayer::PressNextLevel() {
  const engine::GameObject& screen = testsupport::LiveGame::game()._NextLevelUI->gameObject();
  const engine::GameObject* next = screen.FindChild("Bottom/ButtonNextLevel");
  if (!next) Fail("the level complete screen has no Next Level button");
  Press(*next, "Next Level");
}

void GamePlayer::PressTip() {
  Press(testsupport::LiveGame::game()._GameToolUI->_BtnShowNext->gameObject(), "the tip button");
}

// The file's last row is the piece to lay, so the level needs at least one row. The size is
// checked before the drag, as the drop point is worked out from the turned size.
void GamePlayer::PlayTutorial() {
  const std::vector<LevelRow> rows = ReadLevelRows(kTutorialLevel);
  const LevelRow& piece = rows.back();
  ItemButtonScript& button = ButtonFor(piece.id);
  live_.Click(button.gameObject());  // the tap that the tutorial asks for
  if (button.item->Size != piece.size) Fail("the tutorial's tap did not turn its block");
  DropOnBoard(button, piece, kLowerLeftQuarter);
  GuideUI& guide = testsupport::LiveGame::game()._GuideUI.Require();
  Press(guide._ButtonPlay->gameObject(), "the tutorial's Play button");
}

void GamePlayer::LayLevel(int32_t level) { LayRows(ReadLevelRows(level), "level " + std::to_string(level)); }

void GamePlayer::LayRows(const std::vector<LevelRow>& rows, const std::string& level) {
  for (size_t r = kFirstPlayerRow; r < rows.size(); ++r) {
    const LevelRow& row = rows[r];
    if (IsOnBoard(row)) continue;
    ItemButtonScript& button = ButtonFor(row.id);
    if (button.item->Size != row.size) TurnTo(button, row.size);
    // Gives 1, 2, 3, 4, 1 and so on; the count runs on across levels, so a level need not begin at
    // quarter 1.
    DropOnBoard(button, row, 1 + drops_++ % kQuarters);
    // The day's puzzle leaves play the moment its last block lands.
    const bool leftPlay = !testsupport::LiveGame::game()._GameToolUI;
    // leftPlay is tested first, so the board is not read once play has ended.
    if (!leftPlay && !IsOnBoard(row)) Fail(Describe(level, row) + " did not land where it was dropped");
  }
}

// An occupied slot is not enough: a block anchored at (1, 2) may also cover (2, 2), so the stored
// start, id and size must match too.
bool GamePlayer::IsOnBoard(const LevelRow& row) const {
  const SlotScript* slot = Board().slotGrid.at(row.anchor.x, row.anchor.y)->GetComponent<SlotScript>();
  if (!slot || !slot->isOccupied || slot->storedItemStartPos != row.anchor) return false;
  const engine::GameObject* block = slot->storedItemObject.Get();
  return block && block->GetComponent<ItemScript>()->item->GlobalID == row.id && slot->storedItemSize == row.size;
}

ItemButtonScript& GamePlayer::ButtonFor(int32_t globalID) const {
  for (const auto& object : Board().listManager->currentButtonList) {
    auto* button = object->GetComponent<ItemButtonScript>();
    if (button && button->item->GlobalID == globalID) return *button;
  }
  Fail("no item button for block " + std::to_string(globalID));
}

// The rect is read again after every step, and y grows upwards, so a button whose bottom is under
// the view's counts as below. A button taller than the view can never fit and fails after 40
// turns.
void GamePlayer::ScrollIntoView(const engine::GameObject& button) {
  const auto* scroll = button.GetComponentInParent<engine::ScrollRect>();
  if (!scroll) return;  // not in the list (the tutorial holds its button above the list)
  const engine::Rect view = scroll->viewportRect().worldRect();
  for (int turn = 0; !Inside(button.transform().worldRect(), view); ++turn) {
    if (turn == kMaxWheelTurns) Fail("the list does not scroll " + button.name + " into view");
    // The wheel turned away from the player shows what lies above.
    const bool below = button.transform().worldRect().y < view.y;
    live_.runtime().MoveTo(view.center());
    live_.runtime().Wheel(below ? -1.0f : 1.0f);
    live_.runtime().Step();
  }
}

// One tap swaps width and height, so 1 × 2 can become 2 × 1 and nothing else; any other size is
// refused before tapping.
void GamePlayer::TurnTo(ItemButtonScript& button, IntVector2 size) {
  if (Turned(button.item->Size) != size) Fail("block " + std::to_string(button.item->GlobalID) + " cannot be turned to " + size.ToString());
  for (int frame = 0; button.isDrag; ++frame) {
    if (frame == kMaxSettleFrames) Fail("the button of block " + std::to_string(button.item->GlobalID) + " never leaves the drag state of an earlier drag, so a tap cannot turn it");
    live_.runtime().Step();
  }
  ScrollIntoView(button.gameObject());
  live_.Click(button.gameObject());
  if (button.item->Size != size) Fail("a tap did not turn block " + std::to_string(button.item->GlobalID));
}

engine::Vector2 GamePlayer::SectorCentre(IntVector2 slot, int32_t quadNum) const {
  const engine::GameObject& slotObject = Board().slotGrid.at(slot.x, slot.y).Require();
  for (const SlotSectorScript* sector : slotObject.GetComponentsInChildren<SlotSectorScript>()) {
    if (sector->QuadNum == quadNum) return testsupport::LiveGame::CentreOf(sector->gameObject());
  }
  Fail(slotObject.name + " has no quarter " + std::to_string(quadNum));
}

// By the board's anchoring rule, a 2 × 2 block meant for (2, 2) is released over slot (3, 3) in
// quarter 3. Scrolling comes first because the drag starts on the button.
void GamePlayer::DropOnBoard(const ItemButtonScript& button, const LevelRow& row, int32_t quadNum) {
  const DropTarget target = DropTargetFor(row.anchor, row.size, quadNum);
  ScrollIntoView(button.gameObject());
  live_.Drag(button.gameObject(), SectorCentre(target.slot, target.quadNum));
}

/*
 * Drives a focus ring over the list, the board and the screen's controls from key and pad
 * commands. For each command Update gathers the reachable targets, Settle makes the remembered
 * position valid against them, and Run acts on it; pointer use hides the ring first. While a block
 * is held, the board's aimedAnchor follows slot_, so colours and block show at the focus instead
 * of the pointer. The ring itself is placed from a zero-delay timer, after gathering and settling
 * once more.
 */
#include "Script/Focus/PlayFocus.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "Script/Focus/DefaultFocus.h"
#include "Script/Focus/FocusGeometry.h"
#include "Script/GameFlow.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotColorHighlights.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/Require.h"
#include "Script/Misc/TypingInAField.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/StateDump.h"
#include "engine/Ui/PointerEvents.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/Selectable.h"

namespace {

using FocusCommands::Command;

constexpr const char* kDumpKey = "focus";
// The ring lies this far outside what it marks, in canvas units.
constexpr float kRingMargin = 8;
// Pixels the ring may be off before it is moved: moving it marks the screen changed.
constexpr float kRingTolerance = 0.5f;

// SwitchGroup uses a group's enum value as an index here, so the order must match the enum's.
constexpr PlayFocus::Group kGroups[] = {PlayFocus::Group::List, PlayFocus::Group::Board, PlayFocus::Group::Controls};

const char* GroupName(PlayFocus::Group group) {
  switch (group) {
    case PlayFocus::Group::List: return "list";
    case PlayFocus::Group::Board: return "board";
    case PlayFocus::Group::Controls: return "controls";
  }
  return "list";
}

IntVector2 Step(Command direction) {
  switch (direction) {
    case Command::Up: return {0, 1};
    case Command::Down: return {0, -1};
    case Command::Left: return {-1, 0};
    case Command::Right: return {1, 0};
    default: return {0, 0};
  }
}

bool Near(const engine::Rect& a, const engine::Rect& b) {
  return std::fabs(a.x - b.x) <= kRingTolerance && std::fabs(a.y - b.y) <= kRingTolerance &&
         std::fabs(a.width - b.width) <= kRingTolerance && std::fabs(a.height - b.height) <= kRingTolerance;
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
  const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

// Keeps the focused list button inside the list's view.
void ScrollIntoView(const engine::GameObject& button) {
  auto* scroll = button.GetComponentInParent<engine::ScrollRect>();
  const engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
  if (!content) return;
  const engine::Rect view = scroll->viewportRect().worldRect(), box = content->worldRect();
  const engine::Rect shown = button.transform().worldRect();
  float shift = 0;
  // With a view from 100 to 500, a button whose top is at 530 needs a shift of -30. The top is
  // tested first, so it decides when both edges stick out.
  if (shown.yMax() > view.yMax()) shift = view.yMax() - shown.yMax();
  else if (shown.y < view.y) shift = view.y - shown.y;
  const float range = box.height - view.height;
  // Content no taller than its view has nowhere to scroll, and a zero range would divide by zero
  // below.
  if (shift == 0 || range <= 0) return;
  // The position is how far the view's bottom lies above the content's, over the range. With the
  // view at 100 and 400 high, the content at -300 and 1000 high, a shift of -30 gives 430 / 600,
  // about 0.72.
  scroll->SetVerticalNormalizedPosition((view.y - (box.y + shift)) / range);
}

}  // namespace

void PlayFocus::Awake() {
  // Starts from the present position, so that the first Update does not take the pointer for
  // moved.
  lastPointer_ = engine::Input::mousePosition();
  engine::StateDump::Register(kDumpKey, [self = engine::Ref<PlayFocus>(this)] {
    return self ? self->Describe() : nlohmann::json(nullptr);
  });
}

void PlayFocus::OnDestroy() { engine::StateDump::Unregister(kDumpKey); }

void PlayFocus::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(board);
  visit(moves);
  visit(list);
  visit(ring);
  visit(control_);
  visit(lastControls_);
}

void PlayFocus::Update() {
  // Runs before the commands, so a frame with both pointer movement and a command ends with the
  // ring shown.
  if (PointerActive()) Hide();
  const std::vector<Command> commands = FocusCommands::ThisFrame(!TypingInAField());
  for (const Command command : commands) {
    // Gathered anew for each command, because the one before it may have opened a screen, taken a
    // block or filled a slot.
    targets_.Gather(*gameObject().scene(), *board, *list);
    Settle();
    // The first arrow or Tab shows where the focus is; what it does comes with the next.
    const bool onlyShows = !shown_ && (FocusCommands::IsMove(command) || command == Command::NextGroup ||
                                       command == Command::PreviousGroup);
    shown_ = true;
    if (!onlyShows) Run(command);
  }
  if (shown_) RefreshAfterLayout();
  // Recorded at the end of the frame for the next frame's Cancel: by then the board may already
  // have put the block back, and asking moves would no longer tell where it came from.
  heldFromList_ = moves->Holding() && moves->HeldFromList();
}

bool PlayFocus::PointerActive() {
  const engine::InputFrame& frame = engine::Input::Current();
  const bool moved = frame.pointer != lastPointer_;
  lastPointer_ = frame.pointer;
  return moved || frame.down[0] || frame.down[1] || frame.wheel != 0 || !frame.touches.empty();
}

void PlayFocus::Hide() {
  if (!shown_) return;
  shown_ = false;
  ring->SetActive(false);
  // Without an aimed anchor the keyboard was not steering a block, so there is nothing to hand
  // back to the pointer.
  if (!board->aimedAnchor) return;
  // The colours come off while the anchor still names their place; only then is it cleared and the
  // board tested under the pointer.
  board->RefrechColor(false);
  board->aimedAnchor.reset();
  board->RetestUnderPointer();
  ItemScript::PlaceHeldBlock();
}

void PlayFocus::Run(Command command) {
  switch (command) {
    case Command::Up:
    case Command::Down:
    case Command::Left:
    case Command::Right: Move(command); break;
    case Command::Pick: Pick(); break;
    case Command::Turn: Turn(); break;
    case Command::Cancel: Cancel(); break;
    case Command::NextGroup: SwitchGroup(1); break;
    case Command::PreviousGroup: SwitchGroup(-1); break;
  }
}

// --- where the focus is

bool PlayFocus::Empty(Group group) const {
  switch (group) {
    case Group::List: return targets_.listButtons.empty();
    case Group::Board: return targets_.slots.empty();
    case Group::Controls: return targets_.controls.empty();
  }
  return true;
}

// An empty preferred group is passed over without being forgotten, so the focus returns to it once
// it has targets again, as when a screen covering the board closes. With all groups empty it still
// returns the preferred one, so callers must check for targets.
PlayFocus::Group PlayFocus::Current() const {
  if (!Empty(preferred_)) return preferred_;
  for (const Group group : kGroups) {
    if (!Empty(group)) return group;
  }
  return preferred_;
}

void PlayFocus::SwitchGroup(int step) {
  const int count = static_cast<int>(std::size(kGroups));
  int index = static_cast<int>(Current());
  for (int tried = 0; tried < count; ++tried) {
    // Adding count keeps the remainder from going negative: from index 0 a step of -1 gives (0 - 1
    // + 3) % 3 = 2. If no other group has targets, the third try comes back to the start.
    index = (index + step + count) % count;
    if (!Empty(kGroups[index])) break;
  }
  preferred_ = kGroups[index];
  Settle();
}

void PlayFocus::Settle() {
  // With index 4 and three buttons left it becomes 2. An empty list leaves the index as it was,
  // which is why its users test it against the size.
  if (!targets_.listButtons.empty()) listIndex_ = std::min(listIndex_, targets_.listButtons.size() - 1);
  const auto& controls = targets_.controls;
  const auto isNew = [&](const engine::Ref<engine::Selectable>& c) {
    return std::find(lastControls_.begin(), lastControls_.end(), c) == lastControls_.end();
  };
  const auto isMarked = [](const engine::Ref<engine::Selectable>& c) {
    return c->gameObject().GetComponent<DefaultFocus>() != nullptr;
  };
  // A screen that opens with a call to action takes the focus to it.
  const auto opened = std::find_if(controls.begin(), controls.end(), [&](const auto& c) { return isNew(c) && isMarked(c); });
  if (opened != controls.end()) {
    control_ = *opened;
  } else if (!controls.empty() && std::find(controls.begin(), controls.end(), control_) == controls.end()) {
    // A screen's call to action first, else what reads first.
    const auto marked = std::find_if(controls.begin(), controls.end(), isMarked);
    if (marked != controls.end()) {
      control_ = *marked;
    } else {
      std::vector<engine::Rect> rects;
      for (const auto& c : controls) rects.push_back(c->transform().worldRect());
      control_ = controls[*FocusGeometry::First(rects)];
    }
  }
  // Must follow the search above, which compares with the controls of the previous Settle.
  lastControls_ = controls;
  if (moves->Holding()) {
    SettleAim();
  } else if (!targets_.slots.empty() && !targets_.Reaches(slot_)) {
    slot_ = targets_.slots.front();
  }
}

void PlayFocus::SettleAim() {
  const IntVector2 size = ItemScript::selectedItemSize();
  // The largest anchor that keeps the block on the board: a 3 by 2 block on a 10 by 8 grid gives
  // (7, 6), so a slot_ of (9, 7) is pulled back to (7, 6).
  const IntVector2 last = board->gridSize - size;
  // For a block larger than the board last is negative; the max keeps clamp's upper bound from
  // falling below its lower one.
  slot_ = {std::clamp(slot_.x, 0, std::max(0, last.x)), std::clamp(slot_.y, 0, std::max(0, last.y))};
  if (targets_.Reaches(slot_)) return;
  // The nearest anchor that is reached and keeps the block on the board.
  int best = std::numeric_limits<int>::max();
  for (const IntVector2& slot : targets_.slots) {
    if (slot.x > last.x || slot.y > last.y) continue;
    const int distance = std::abs(slot.x - slot_.x) + std::abs(slot.y - slot_.y);
    if (distance < best) {
      best = distance;
      slot_ = slot;
    }
  }
}

void PlayFocus::ShowAim() {
  if (!moves->Holding()) return;
  // The old place loses its colours before the anchor moves and the new place gains them after.
  // The held block is placed last, once the anchor is set.
  board->RefrechColor(false);
  board->aimedAnchor = slot_;
  board->RefrechColor(true);
  ItemScript::PlaceHeldBlock();
}

// --- what the commands do

void PlayFocus::Move(Command direction) {
  switch (Current()) {
    case Group::List: {
      const size_t count = targets_.listButtons.size();
      // The list stops at both ends without wrapping, and Left and Right do nothing in it.
      if (direction == Command::Up && listIndex_ > 0) --listIndex_;
      if (direction == Command::Down && listIndex_ + 1 < count) ++listIndex_;
      if (listIndex_ < count) ScrollIntoView(targets_.listButtons[listIndex_]->gameObject());
      break;
    }
    case Group::Board: MoveOnBoard(direction); break;
    case Group::Controls: {
      std::vector<engine::Rect> rects;
      // Filled in the same order as the controls, so the index found below names the control too.
      // When nothing lies that way the focus stays put.
      for (const auto& c : targets_.controls) rects.push_back(c->transform().worldRect());
      if (!control_) break;
      if (const auto next = FocusGeometry::Nearest(control_->transform().worldRect(), rects, direction)) {
        control_ = targets_.controls[*next];
      }
      break;
    }
  }
}

// One slot in the direction, or further to the next one the focus reaches; the held block's
// anchor keeps the whole block on the board.
void PlayFocus::MoveOnBoard(Command direction) {
  const bool holding = moves->Holding();
  // On a grid 10 wide a block 3 wide can be anchored up to x 7, while an empty hand reaches x 9.
  const IntVector2 last = holding ? board->gridSize - ItemScript::selectedItemSize() : board->gridSize - IntVector2(1, 1);
  for (IntVector2 next = slot_ + Step(direction); next.x >= 0 && next.y >= 0 && next.x <= last.x && next.y <= last.y;
       next = next + Step(direction)) {
    // Unreachable slots are stepped over; if the walk leaves the board without finding a reachable
    // one, slot_ is unchanged.
    if (!targets_.Reaches(next)) continue;
    slot_ = next;
    break;
  }
  if (holding) ShowAim();
}

void PlayFocus::Pick() {
  switch (Current()) {
    case Group::List: {
      if (listIndex_ >= targets_.listButtons.size()) return;
      moves->TakeFromList(*targets_.listButtons[listIndex_], BlockMoves::Hold::Tap);
      preferred_ = Group::Board;
      // The targets date from before the block was taken, and SettleAim needs the slots that can
      // be reached now.
      targets_.Gather(*gameObject().scene(), *board, *list);
      SettleAim();
      ShowAim();
      break;
    }
    case Group::Board: PickOnBoard(); break;
    case Group::Controls: {
      // The press goes straight to the control's own click handler, placed at its centre; a
      // control without such a handler ignores it.
      auto* clickable = dynamic_cast<engine::PointerClickHandler*>(control_.Get());
      if (!clickable) return;
      engine::PointerEventData press;
      press.position = press.pressPosition = control_->transform().worldRect().center();
      clickable->OnPointerClick(press);
      break;
    }
  }
}

void PlayFocus::PickOnBoard() {
  InvenGridManager& grid = *board;
  // An empty hand lifts the block under the focus; a full one tries to set its block down.
  if (!moves->Holding()) {
    const SlotScript& slot = grid.SlotAt(slot_);
    engine::GameObject* block = slot.storedItemObject.Get();
    if (!block || !grid.CanLift(*block)) return;
    // Copied before the lift, because slot refers to the live grid, which the lift may change.
    const IntVector2 anchor = slot.storedItemStartPos;
    grid.ColorChangeLoop(SlotColorHighlights::Gray, ItemScript::RecordOf(*block)->Size, anchor);
    moves->Lift(*block, BlockMoves::Hold::Tap);
    // The focus moves to the block's anchor so that the block stays where it lay: picked up by its
    // cell (5, 4) when stored at (4, 3), it is aimed at (4, 3).
    slot_ = anchor;
    ShowAim();
    return;
  }
  // Points the board at slot_ before its edge and area state is read below.
  ShowAim();
  // A place the block does not fit leaves it in hand, as the editor does, rather than sending
  // it back: the player is still aiming.
  if (!grid._bIsEditorMode && (grid.isOverEdge || grid.checkState != InvenGridManager::kAreaFree)) return;
  // Origin and size are read before saving, since afterwards the hand is empty or holds another
  // block.
  const bool fromList = moves->HeldFromList();
  const IntVector2 size = ItemScript::selectedItemSize();
  grid.SaveItemToGrid();
  if (moves->Holding()) {
    ShowAim();  // the editor swapped it for the block it covered
    return;
  }
  grid.aimedAnchor.reset();
  grid.ColorChangeLoop(SlotColorHighlights::Blue2, size, slot_);
  // A block from the list sends the focus back there for the next one; a block lifted off the
  // board leaves it on the board.
  if (fromList) preferred_ = Group::List;
}

void PlayFocus::Turn() {
  if (moves->Holding()) {
    // The tutorial's block turns on its button, where the tutorial waits for it.
    if (RequireGameManager()._GuideUI) return;
    // Clears the colours of the old footprint before the turn changes the block's size.
    board->RefrechColor(false);
    moves->TurnHeldBlock();
    if (board->aimedAnchor) {
      // The turned block may no longer fit at its anchor: one cell wide at x 9 of a 10 wide grid,
      // it must move to x 7 or less once it is three wide.
      SettleAim();
      ShowAim();
    } else {
      board->RetestUnderPointer();
    }
    return;
  }
  // With an empty hand only the focused list button is turned; on the board or a control nothing
  // happens.
  if (Current() == Group::List && listIndex_ < targets_.listButtons.size()) targets_.listButtons[listIndex_]->RotateItem();
}

// Escape also puts the block back through the board, which may have seen it first this frame.
void PlayFocus::Cancel() {
  if (heldFromList_) preferred_ = Group::List;
  moves->PutHeldBlockBack();
  board->aimedAnchor.reset();
}

// --- the ring

void PlayFocus::RefreshAfterLayout() {
  // One timer at a time: further calls before it runs are covered by it.
  if (refreshPending_) return;
  refreshPending_ = true;
  gameObject().scene()->timers().After(0, [self = engine::Ref<PlayFocus>(this)] {
    PlayFocus* focus = self.Get();
    if (!focus) return;
    // Cleared before the shown_ test; otherwise a ring hidden in the meantime would leave the flag
    // set and block later refreshes.
    focus->refreshPending_ = false;
    if (!focus->shown_) return;
    focus->targets_.Gather(*focus->gameObject().scene(), *focus->board, *focus->list);
    focus->Settle();
    focus->PlaceRing();
  });
}

std::optional<engine::Rect> PlayFocus::FocusedRect() const {
  switch (Current()) {
    case Group::List:
      if (listIndex_ >= targets_.listButtons.size()) return std::nullopt;
      return targets_.listButtons[listIndex_]->transform().worldRect();
    case Group::Board: {
      if (targets_.slots.empty()) return std::nullopt;
      const IntVector2 size = moves->Holding() ? ItemScript::selectedItemSize() : IntVector2(1, 1);
      // The opposite corner of the footprint: slot (2, 3) with size (3, 2) gives (4, 4). The union
      // of the two corner slots then covers the whole block, and the lookup is capped at the
      // board's edge.
      const IntVector2 far = slot_ + size - IntVector2(1, 1);
      const engine::GameObject* first = board->slotGrid.at(slot_.x, slot_.y).Get();
      const engine::GameObject* last =
          board->slotGrid.at(std::min(far.x, board->gridSize.x - 1), std::min(far.y, board->gridSize.y - 1)).Get();
      if (!first || !last) return std::nullopt;
      return Union(first->transform().worldRect(), last->transform().worldRect());
    }
    case Group::Controls:
      if (!control_) return std::nullopt;
      return control_->transform().worldRect();
  }
  return std::nullopt;
}

void PlayFocus::PlaceRing() {
  const std::optional<engine::Rect> focused = FocusedRect();
  if (!focused) {
    if (ring->activeSelf()) ring->SetActive(false);
    return;
  }
  engine::RectTransform& rect = ring->transform();
  const engine::Vector3 scale = ring->parent() ? ring->parent()->transform().lossyScale() : engine::Vector3{1, 1, 1};
  // The focused rect is in world units and the margin in canvas units: at a scale of 1.5 the
  // margin of 8 becomes 12. The size is divided by the scale again when it is set.
  const float margin = kRingMargin * scale.x;
  const engine::Rect wanted{focused->x - margin, focused->y - margin, focused->width + 2 * margin,
                            focused->height + 2 * margin};
  if (!ring->activeSelf()) ring->SetActive(true);
  if (Near(rect.worldRect(), wanted)) return;
  // With the pivot at the lower left corner, the position set below is that corner of the wanted
  // rect.
  rect.SetPivot({0, 0});
  rect.SetSizeDelta({wanted.width / scale.x, wanted.height / scale.y});
  rect.SetPosition({wanted.x, wanted.y, 0});
}

// --- the state dump

nlohmann::json PlayFocus::Describe() const {
  using nlohmann::json;
  // Group and rect are reported even while the ring is hidden, from the targets last gathered, so
  // a reader must look at "shown" as well.
  json out = {{"shown", shown_}, {"group", GroupName(Current())}};
  switch (Current()) {
    case Group::List:
      if (listIndex_ < targets_.listButtons.size()) {
        out["listIndex"] = listIndex_;
        out["id"] = targets_.listButtons[listIndex_]->item->GlobalID;
      }
      break;
    case Group::Board: out["slot"] = {slot_.x, slot_.y}; break;
    case Group::Controls:
      if (control_) out["control"] = control_->gameObject().Path();
      break;
  }
  if (const auto rect = FocusedRect()) out["rect"] = {rect->x, rect->y, rect->width, rect->height};
  return out;
}

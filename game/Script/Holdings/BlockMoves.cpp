/*
 * Moves blocks between the list, the hand and the board, and records the moves so they can be
 * undone. A move holds an Action while it works: the outermost one opens a history entry with a
 * Snapshot and closes it with another once the hand is empty, and Undo and Redo lay such a
 * snapshot out again through Restore. The held block is ItemScript::selectedItem(), its starting
 * place is origin_, and the list button it left is board->selectedButton; these have to be kept in
 * step.
 */
#include "Script/Feel/FeelPlayer.h"
#include "Script/Holdings/BlockMoves.h"

#include <algorithm>
#include <vector>

#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/Misc/Require.h"
#include "Script/Sort&Filter/SortAndFilterManager.h"
#include "engine/Ui/CanvasGroup.h"

namespace {

constexpr float kWaitingButtonAlpha = 0.5f;

// The position of the very record in a list, by identity.
std::optional<size_t> IndexOf(const ItemList& records, const ItemClass* record) {
  // Blocks of one kind share a GlobalID, so only the address tells their records apart.
  const auto it = std::find_if(records.begin(), records.end(), [&](const ItemRef& r) { return r.get() == record; });
  if (it == records.end()) return std::nullopt;
  return static_cast<size_t>(it - records.begin());
}

}  // namespace

void BlockMoves::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(board);
  visit(list);
  visit(sorter);
  visit(blockPool);
}

// --- actions and history

BlockMoves::Action::Action(BlockMoves& moves) : moves_(moves) { moves_.Begin(); }

BlockMoves::Action::~Action() { moves_.End(); }

void BlockMoves::Begin() {
  // Nothing is recorded while Restore runs. End makes the same test, so depth_ stays balanced.
  if (restoring_) return;
  // An action begun inside another raises depth_ from 1 to 2 and joins the entry already open.
  if (depth_++ == 0) history_.Open(Snapshot(), board->_nCurrentTip);  // kept open while a block is held
}

void BlockMoves::Note(rules::Move move) {
  if (!restoring_) history_.Note(move);
}

void BlockMoves::End() {
  if (restoring_) return;
  // A block taken in hand is an action only once it is put somewhere.
  if (--depth_ == 0 && !Holding()) history_.Close(Snapshot(), board->_nCurrentTip);
}

void BlockMoves::StartHistory() {
  // All three are cleared together: keys start again from 0, so key 4 in an old entry would name a
  // different record.
  history_.Clear();
  keys_.Clear();
  startBlocks_.clear();
}

const rules::Action* BlockMoves::Undo() {
  // Giving the held block back also closes the entry its pick-up opened, so CanUndo is asked
  // afterwards.
  PutHeldBlockBack();
  if (!CanUndo()) return nullptr;
  const rules::Action& undone = history_.Undo();
  Restore(undone.before);
  return &undone;
}

const rules::Action* BlockMoves::Redo() {
  PutHeldBlockBack();
  if (!CanRedo()) return nullptr;
  const rules::Action& redone = history_.Redo();
  Restore(redone.after);
  return &redone;
}

// Not const, because KeyOf numbers the records it meets for the first time.
rules::Holdings BlockMoves::Snapshot() {
  rules::Holdings holdings;
  const InvenGridManager& grid = board.Require();
  std::vector<const engine::GameObject*> seen;
  for (int32_t x = 0; x < grid.gridSize.x; ++x) {
    for (int32_t y = 0; y < grid.gridSize.y; ++y) {
      const SlotScript& slot = grid.SlotAt({x, y});
      const engine::GameObject* block = slot.storedItemObject.Get();
      // A 2 by 3 block fills six slots but is entered once; storedItemStartPos gives its anchor
      // whichever slot meets it first.
      if (!block || std::find(seen.begin(), seen.end(), block) != seen.end()) continue;
      seen.push_back(block);
      const ItemRef& record = ItemScript::RecordOf(*block);
      holdings.board.push_back({keys_.KeyOf(record), record->GlobalID, slot.storedItemStartPos, record->Size});
    }
  }
  holdings.Normalize();
  for (const ItemRef& record : *list->currentItemList) holdings.list.push_back({keys_.KeyOf(record), record->GlobalID});
  // Restore does not read the hand, since Undo and Redo empty it first.
  if (Holding()) {
    const ItemRef& held = ItemScript::RecordOf(*ItemScript::selectedItem());
    holdings.hand = rules::ListedBlock{keys_.KeyOf(held), held->GlobalID};
  }
  return holdings;
}

void BlockMoves::Restore(const rules::Holdings& holdings) {
  // The destructor drops the flag, so recording resumes even when a step below throws.
  struct Restoring {
    bool& flag;
    explicit Restoring(bool& f) : flag(f) { flag = true; }
    ~Restoring() { flag = false; }
  } restoring(restoring_);
  InvenGridManager& grid = board.Require();
  // The board is emptied first, so the blocks laid below find their areas free.
  grid.RemoveGridItems();
  for (const rules::LaidBlock& laid : holdings.board) {
    const ItemRef& record = keys_.RecordOf(laid.block);
    // Set before NewBlock, which hands the record to the block's object.
    record->Size = laid.size;
    StoreOnBoard(NewBlock(record), laid.anchor);
  }
  auto records = std::make_shared<ItemList>();
  // A trashed block can return here as well, since keys_ still holds its record.
  for (const rules::ListedBlock& listed : holdings.list) records->push_back(keys_.RecordOf(listed.block));
  list->currentItemList = records;
  sorter->SortAndFilterList();
}

// --- the hand

bool BlockMoves::Holding() const { return static_cast<bool>(ItemScript::selectedItem()); }

// PutHeldBlockBack goes by the origin; the hold tells EndListDrag whether letting go should place
// the block.
void BlockMoves::TakeInHand(engine::GameObject& block, Origin origin, Hold hold) {
  ItemScript::SetSelectedItem(block);
  origin_ = origin;
  hold_ = hold;
}

// Forgets origin_ too, so a caller that needs it, such as ReturnToList, reads it first.
void BlockMoves::EmptyHand() {
  ItemScript::ResetSelectedItem();
  origin_.reset();
  hold_ = Hold::Drag;
}

void BlockMoves::PutHeldBlockBack() {
  if (!Holding()) return;
  InvenGridManager& grid = board.Require();
  grid.RefrechColor(false);
  // The board gets the block only if it came from there and its old area is still free. A 1 by 3
  // block turned to 3 by 1 in the hand is stored as 1 by 3 again. After a Swap the area may be
  // taken, and the block goes to the list.
  if (origin_ && !origin_->fromList && grid.AreaIsFree(origin_->anchor, origin_->size)) {
    const ItemRef& record = ItemScript::RecordOf(*ItemScript::selectedItem());
    record->Size = origin_->size;
    record->quarterTurns = origin_->quarterTurns;
    Store(origin_->anchor);
  } else {
    ReturnToList();
  }
}

void BlockMoves::TurnHeldBlock() {
  if (!Holding()) return;
  engine::GameObject& held = *ItemScript::selectedItem();
  const ItemRef record = ItemScript::RecordOf(held);
  // A 1 by 3 block becomes 3 by 1, and a fourth turn brings quarterTurns from 3 back to 0.
  // selectedItemSize() is kept separately and has to follow. No move is noted: the new size enters
  // the history with the snapshot taken once the block is stored.
  IntVector2::Swap(record->Size);
  record->quarterTurns = (record->quarterTurns + 1) % 4;
  ItemScript::selectedItemSize() = record->Size;
  RequireComponent<ItemScript>(held).SetItemObject(record);
  if (const engine::GameObject* waiting = board->selectedButton.Get()) {
    auto& button = RequireComponent<ItemButtonScript>(*waiting);
    // The button may show another record by now, and then it is left alone.
    if (button.item == record) button.SetColorAndSize();
  }
}

// --- the moves

void BlockMoves::TakeFromList(ItemButtonScript& button, Hold hold) {
  // Comes before the Action, so a block already in hand finishes its own history entry first.
  PutHeldBlockBack();
  const Action action(*this);
  ItemListManager& items = list.Require();
  const ItemRef record = button.item;
  Origin origin;
  // Read before the removal, so the block can return to its place; a record not found counts as
  // coming from the end.
  origin.listIndex = IndexOf(*items.currentItemList, record.get()).value_or(items.currentItemList->size());
  items.RevomeItemFromList(record);
  sorter->RefreshShown();
  TakeInHand(NewBlock(record), origin, hold);
  // The button stays behind, dimmed, until DropWaitingButton removes it or ReturnToList gives the
  // block back.
  board->selectedButton = &button.gameObject();
  RequireComponent<engine::CanvasGroup>(button.gameObject()).SetAlpha(kWaitingButtonAlpha);
  Note(rules::Move::TakeFromList);
  PlayFeel(FeelEvent::PickUp);
}

void BlockMoves::PressOnList(ItemButtonScript& button) {
  if (!Holding()) TakeFromList(button, Hold::Drag);
}

void BlockMoves::EndListDrag() {
  // A block held by a tap stays in hand when the pointer lets go; only a dragged one is dropped.
  if (Holding() && hold_ == Hold::Drag) board->SaveItemToGrid();
}

void BlockMoves::Lift(engine::GameObject& block, Hold hold) {
  PutHeldBlockBack();
  const Action action(*this);
  InvenGridManager& grid = board.Require();
  Origin origin;
  origin.fromList = false;
  // Read while the block still lies on the board, before GetItem takes it off.
  origin.anchor = grid.AnchorOf(block);
  origin.size = ItemScript::RecordOf(block)->Size;
  origin.quarterTurns = ItemScript::RecordOf(block)->quarterTurns;
  grid.GetItem(grid.slotGrid.at(origin.anchor.x, origin.anchor.y));
  TakeInHand(block, origin, hold);
  Note(rules::Move::Lift);
  PlayFeel(FeelEvent::PickUp);
}

void BlockMoves::Store(IntVector2 anchor) {
  // Declared first and so destroyed last: its closing snapshot sees the empty hand and the
  // finished board and list.
  const Action action(*this);
  engine::GameObject& held = ItemScript::selectedItem().Require();
  EmptyHand();
  StoreOnBoard(held, anchor);
  DropWaitingButton();
  Note(rules::Move::Store);
}

void BlockMoves::Swap(IntVector2 anchor, engine::GameObject& covered) {
  const Action action(*this);
  InvenGridManager& grid = board.Require();
  engine::GameObject& held = ItemScript::selectedItem().Require();
  Origin origin;
  origin.fromList = false;
  origin.anchor = grid.AnchorOf(covered);
  origin.size = ItemScript::RecordOf(covered)->Size;
  origin.quarterTurns = ItemScript::RecordOf(covered)->quarterTurns;
  // The covered block leaves before the held one is stored, so its slots are free. It then becomes
  // the held block with its own origin, and because the hand is full again the history entry stays
  // open until that block is put somewhere too.
  grid.GetItem(grid.slotGrid.at(origin.anchor.x, origin.anchor.y));
  EmptyHand();
  StoreOnBoard(held, anchor);
  DropWaitingButton();
  TakeInHand(covered, origin, Hold::Tap);
  Note(rules::Move::Swap);
}

void BlockMoves::ReturnToList() {
  const Action action(*this);
  engine::GameObject& held = ItemScript::selectedItem().Require();
  const ItemRef record = ItemScript::RecordOf(held);
  ItemListManager& items = list.Require();
  const engine::Ref<engine::GameObject> waiting = board->selectedButton;
  // The button must still be among the list's current ones and show this record; after a rebuild
  // of the list either can fail.
  const bool buttonStillShowsIt =
      waiting && std::find(items.currentButtonList.begin(), items.currentButtonList.end(), waiting) !=
                     items.currentButtonList.end() &&
      RequireComponent<ItemButtonScript>(*waiting).item == record;
  const size_t index = origin_ ? origin_->listIndex : items.currentItemList->size();
  EmptyHand();
  blockPool->ReturnObject(held);
  if (buttonStillShowsIt) {
    // Nothing in the list changed while the block was out: it goes back to the very place its
    // button still holds, without a rebuild that would turn every listed block back.
    ItemList& records = *items.currentItemList;
    // The index is capped at the end of the list: index 4 with only 2 records left inserts at 2.
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(std::min(index, records.size())), record);
    sorter->RefreshShown();
    RequireComponent<engine::CanvasGroup>(*waiting).SetAlpha(1);
    board->selectedButton = nullptr;
  } else {
    if (waiting) RequireComponent<engine::CanvasGroup>(*waiting).SetAlpha(1);
    board->selectedButton = nullptr;
    sorter->AddItemToList(record);
  }
  Note(rules::Move::ReturnToList);
}

void BlockMoves::Trash() {
  if (!Holding()) return;
  const Action action(*this);
  engine::GameObject& held = *ItemScript::selectedItem();
  board->RefrechColor(false);
  EmptyHand();
  blockPool->ReturnObject(held);
  DropWaitingButton();
  Note(rules::Move::Trash);
}

void BlockMoves::TrashList() {
  PutHeldBlockBack();
  const Action action(*this);
  list->currentItemList->clear();
  sorter->SortAndFilterList();
  Note(rules::Move::Trash);
}

void BlockMoves::Clear() {
  // A block lifted from the board goes back there if it can, and is then cleared with the rest.
  PutHeldBlockBack();
  const Action action(*this);
  board->RemoveGridItems();
  Note(rules::Move::Clear);
}

void BlockMoves::Create(const ItemRef& record) {
  PutHeldBlockBack();
  const Action action(*this);
  Origin origin;  // given up, a new block goes into the list
  origin.listIndex = list->currentItemList->size();
  TakeInHand(NewBlock(record), origin, Hold::Tap);
  Note(rules::Move::Create);
}

void BlockMoves::CreateInList(const ItemList& records) {
  PutHeldBlockBack();
  const Action action(*this);
  ItemList& current = *list->currentItemList;
  current.insert(current.end(), records.begin(), records.end());
  sorter->SortAndFilterList();
  Note(rules::Move::Create);
}

// Not an action of its own: a level start is the beginning of a history, and a restart within
// the level is one action as a whole.
void BlockMoves::LayStartBlock(const ItemRef& record, const rules::LevelBlock& row) {
  // Checked before the record or the board is touched.
  board->RequireInsideGrid(row.anchor, row.size);
  record->Size = row.size;
  StoreOnBoard(NewBlock(record), row.anchor);
  startBlocks_.insert(record);
  Note(rules::Move::Create);
}

bool BlockMoves::IsStartBlock(const ItemRef& record) const { return startBlocks_.contains(record); }

void BlockMoves::LaySolutionBlock(const ItemRef& record, const rules::LevelBlock& row) {
  PutHeldBlockBack();
  const Action action(*this);
  InvenGridManager& grid = board.Require();
  const IntVector2 anchor = row.anchor;
  grid.RequireInsideGrid(anchor, row.size);
  const SlotScript& anchorSlot = grid.SlotAt(anchor);
  // Already in place with the right size, so nothing moves and nothing is noted.
  if (anchorSlot.storedItemObject && ItemScript::RecordOf(*anchorSlot.storedItemObject) == record &&
      anchorSlot.storedItemStartPos == anchor && record->Size == row.size) {
    return;
  }
  bool listChanged = false;
  // If the wanted block itself lies partly over its target area, it is moved too and then found in
  // the list below.
  for (engine::GameObject* inTheWay : grid.BlocksIn(anchor, row.size)) {
    MoveToList(*inTheWay);
    listChanged = true;
  }
  // Its own block: the very record wherever it is, else one of its kind, from the list first.
  ItemList& records = *list->currentItemList;
  const auto own = std::find(records.begin(), records.end(), record);
  const auto sameKind = std::find_if(records.begin(), records.end(),
                                     [&](const ItemRef& r) { return r->GlobalID == record->GlobalID; });
  engine::GameObject* ownOnBoard = grid.BlockOfRecord(*record);
  // The order of choice is this record in the list, one of its kind there unless this record is on
  // the board, this record on the board, one of its kind on the board, and last a new block.
  // Whichever is taken away, the block laid down is built from the given record, so only the last
  // case adds a block.
  if (own != records.end() || (!ownOnBoard && sameKind != records.end())) {
    records.erase(own != records.end() ? own : sameKind);
    listChanged = true;
    Note(rules::Move::TakeFromList);
  } else if (engine::GameObject* placed = ownOnBoard ? ownOnBoard : grid.BlockOfKind(record->GlobalID)) {
    const IntVector2 at = grid.AnchorOf(*placed);
    grid.GetItem(grid.slotGrid.at(at.x, at.y));
    // Centred before pooling, so the next block made from this object does not inherit the pivot
    // it had on the board.
    placed->transform().SetPivot({0.5f, 0.5f});
    blockPool->ReturnObject(*placed);
    Note(rules::Move::Lift);
  } else {
    Note(rules::Move::Create);
  }
  record->Size = row.size;  // the record may have been turned in the list meanwhile
  StoreOnBoard(NewBlock(record), anchor);
  Note(rules::Move::Store);
  // One rebuild at the end, and none when the list is unchanged, because a rebuild turns listed
  // blocks back.
  if (listChanged) sorter->SortAndFilterList();
}

// --- book keeping shared by the moves

void BlockMoves::DropWaitingButton() {
  engine::Ref<engine::GameObject> waiting = board->selectedButton;
  board->selectedButton = nullptr;
  // A block that left no button behind, such as one lifted from the board, needs no rebuild of the
  // list.
  if (!waiting) return;
  list->RemoveButton(*waiting);
  sorter->SortAndFilterList();
}

void BlockMoves::MoveToList(engine::GameObject& block) {
  // Copied before the object returns to the pool, where it can be given another record.
  const ItemRef record = ItemScript::RecordOf(block);
  const IntVector2 at = board->AnchorOf(block);
  board->GetItem(board->slotGrid.at(at.x, at.y));
  block.transform().SetPivot({0.5f, 0.5f});
  blockPool->ReturnObject(block);
  list->currentItemList->push_back(record);
  // Noted as the two moves a hand would make. The list is not rebuilt here; that is left to the
  // caller.
  Note(rules::Move::Lift);
  Note(rules::Move::ReturnToList);
}

engine::GameObject& BlockMoves::NewBlock(const ItemRef& record) {
  engine::GameObject& block = blockPool->GetObject();
  RequireComponent<ItemScript>(block).SetItemObject(record);
  return block;
}

void BlockMoves::StoreOnBoard(engine::GameObject& block, IntVector2 anchor) {
  InvenGridManager& grid = board.Require();
  // StoreItem is not passed the anchor, so it has to be set on the grid first.
  grid.totalOffset = anchor;
  grid.StoreItem(block, false);
}

/*
 * Plays block moves on plain values: the board and list in books_, and the held block in hand_,
 * whose kind Sync copies into books_. Begin saves the board and list, and End turns the difference
 * into an undo step. End waits while a block is held, so a lift and its drop make one step. Saved
 * states hold no hand, which is why Undo, Tip, Step and similar moves first settle it with
 * PutBack.
 */
#include "HoldingsModel.h"

#include <algorithm>

namespace {

// The item-list file's kinds (Data/StartItems.csv): each of the player's eight pieces once.
constexpr int32_t kStartKinds[] = {7, 3, 10, 5, 9, 4, 8, 6};
constexpr int32_t kStartCount = rules::kObstacleCount;  // blocks a level lays at its start (levels 2 on)
constexpr int32_t kFirstTipRow = rules::kObstacleCount;
constexpr int32_t kMaxTips = rules::kMaxTips;
constexpr int32_t kLastStepRow = rules::kBlockCount - 1;
constexpr int32_t kPresetKinds = 11;

bool IsEven(int32_t n) { return n % 2 == 0; }

// An even side extends toward the quarter under the pointer; an odd one is centred on the slot.
IntVector2 AnchorFor(IntVector2 slot, int32_t quadNum, IntVector2 size) {
  const bool right = quadNum == 2 || quadNum == 4;
  const bool top = quadNum == 1 || quadNum == 2;
  const IntVector2 shift{IsEven(size.x) && right ? -1 : 0, IsEven(size.y) && top ? -1 : 0};
  return slot - IntVector2(size.x / 2, size.y / 2) - shift;
}

bool Covers(const ModelBlock& b, IntVector2 slot) {
  return slot.x >= b.anchor.x && slot.y >= b.anchor.y && slot.x < b.anchor.x + b.size.x && slot.y < b.anchor.y + b.size.y;
}

bool Overlap(const ModelBlock& b, IntVector2 anchor, IntVector2 size) {
  return b.anchor.x < anchor.x + size.x && anchor.x < b.anchor.x + b.size.x && b.anchor.y < anchor.y + size.y &&
         anchor.y < b.anchor.y + b.size.y;
}

}  // namespace

std::string ModelBooks::Describe() const {
  std::string text = "board:";
  for (const ModelBlock& b : board) {
    text += " " + std::to_string(b.kind) + "@" + b.anchor.ToString() + b.size.ToString();
  }
  text += "\n  list:";
  for (int32_t kind : list) text += " " + std::to_string(kind);
  text += "\n  hand: " + (hand ? std::to_string(*hand) : std::string("empty"));
  return text;
}

HoldingsModel::HoldingsModel(int32_t level) : level_(level) { StartLevel(true); }

// With newHistory false the history, the open action and the tips survive, so Tip and Retry can
// restart the level inside an action that undo takes back.
void HoldingsModel::StartLevel(bool newHistory) {
  rows_ = ReadLevelRows(level_);
  books_.board.clear();
  books_.list = std::multiset<int32_t>(std::begin(kStartKinds), std::end(kStartKinds));
  for (int32_t i = 0; i < kStartCount && i < static_cast<int32_t>(rows_.size()); ++i) {
    const LevelRow& row = rows_[static_cast<size_t>(i)];
    books_.board.insert({row.id, row.anchor, row.size});
    // Erasing by iterator takes one piece; erasing by value would take every piece of that kind.
    if (const auto it = books_.list.find(row.id); it != books_.list.end()) books_.list.erase(it);
  }
  step_ = kStartCount;
  hand_.reset();
  if (newHistory) {
    history_.clear();
    done_ = 0;
    pending_.reset();
    tips_ = 0;
    levelComplete_ = false;
  }
  Sync();
}

std::optional<ModelBlock> HoldingsModel::BlockAt(IntVector2 slot) const {
  for (const ModelBlock& b : books_.board) {
    if (Covers(b, slot)) return b;
  }
  return std::nullopt;
}

std::optional<IntVector2> HoldingsModel::HeldGoesBackTo() const {
  // A block from the list has no slot to return to, and one whose slots were filled meanwhile, as
  // by an editor swap, has lost them. PutBack then uses the list.
  if (!hand_ || !hand_->fromSlot || !Fits(*hand_->fromSlot, hand_->size)) return std::nullopt;
  return hand_->fromSlot;
}

std::optional<LevelRow> HoldingsModel::NextStepRow() const {
  if (step_ > kLastStepRow || step_ >= static_cast<int32_t>(rows_.size())) return std::nullopt;
  return rows_[static_cast<size_t>(step_)];
}

bool HoldingsModel::Fits(IntVector2 anchor, IntVector2 size) const {
  if (anchor.x < 0 || anchor.y < 0 || anchor.x + size.x > kColumns || anchor.y + size.y > kRows) return false;
  return Covering(anchor, size).empty();
}

std::vector<ModelBlock> HoldingsModel::Covering(IntVector2 anchor, IntVector2 size) const {
  std::vector<ModelBlock> blocks;
  for (const ModelBlock& b : books_.board) {
    if (Overlap(b, anchor, size)) blocks.push_back(b);
  }
  return blocks;
}

void HoldingsModel::Sync() { books_.hand = hand_ ? std::optional(hand_->kind) : std::nullopt; }

void HoldingsModel::Hold(Held held) {
  hand_ = held;
  Sync();
}

void HoldingsModel::StoreHeld(IntVector2 anchor) {
  books_.board.insert({hand_->kind, anchor, hand_->size});
  hand_.reset();
  Sync();
}

void HoldingsModel::ReturnHeldToList() {
  books_.list.insert(hand_->kind);
  hand_.reset();
  Sync();
}

// --- undo's grouping

void HoldingsModel::Begin() {
  if (pending_) return;
  pending_ = Now();
  pendingTips_ = tips_;
}

// A held block keeps the action open, so a chain of lift, swap and drop is a single undo step. A
// block put back where it lay leaves board and list as they began: nothing is recorded, and what
// could be redone still can be.
void HoldingsModel::End() {
  if (hand_ || !pending_) return;
  const Settled after = Now();
  if (!(after == *pending_)) {
    // A new action discards the undone ones: with five recorded and two undone, done_ is 3 and the
    // last two go.
    history_.resize(done_);
    history_.push_back({*pending_, after, pendingTips_, tips_});
    if (history_.size() > kHistoryLimit) history_.erase(history_.begin());
    done_ = history_.size();
  }
  pending_.reset();
}

// Brings back board and list only; the step reached stays as it is. The hand must already be
// empty.
void HoldingsModel::Restore(const Settled& settled) {
  books_.board = settled.board;
  books_.list = settled.list;
  Sync();
}

// Tips stay bought: an undo never lowers their count, except that a retry undone brings back
// the tips it forgot, and redone forgets them again.
void HoldingsModel::Undo() {
  PutBack();
  if (done_ == 0) return;
  const Action& undone = history_[--done_];
  Restore(undone.before);
  tips_ = std::max(tips_, undone.tipsBefore);
  CompleteIfFull();
}

void HoldingsModel::Redo() {
  PutBack();
  if (done_ == history_.size()) return;
  const Action& redone = history_[done_++];
  Restore(redone.after);
  // A count that fell marks a retry: 3 to 0 gives 0. A tip that went from 1 to 2 gives 2, or the
  // present count if that is higher.
  tips_ = redone.tipsAfter < redone.tipsBefore ? redone.tipsAfter : std::max(tips_, redone.tipsAfter);
  CompleteIfFull();
}

// Adding up areas finds a full board only while no two blocks overlap. In the editor, or on an
// empty board, the flag keeps its value.
void HoldingsModel::CompleteIfFull() {
  if (editor_ || books_.board.empty()) return;
  int32_t covered = 0;
  for (const ModelBlock& b : books_.board) covered += b.size.x * b.size.y;
  levelComplete_ = covered == kColumns * kRows;
}

// --- the pointer

void HoldingsModel::TakeFromList(int32_t kind, IntVector2 size) {
  Begin();
  if (const auto it = books_.list.find(kind); it != books_.list.end()) books_.list.erase(it);
  Hold({kind, size, std::nullopt, false});
  End();
}

void HoldingsModel::Lift(IntVector2 slot, bool byTap) {
  const std::optional<ModelBlock> block = BlockAt(slot);
  if (!block) return;
  // Begin must precede the erase, so that the saved state still has the block on the board.
  Begin();
  books_.board.erase(books_.board.find(*block));
  Hold({block->kind, block->size, block->anchor, byTap});
  End();
}

void HoldingsModel::PutBack() {
  if (!hand_) return;
  Begin();
  if (const std::optional<IntVector2> slots = HeldGoesBackTo()) {
    StoreHeld(*slots);
  } else {
    ReturnHeldToList();
  }
  End();
}

void HoldingsModel::Drop(const DropPoint& at) {
  if (!hand_) return;
  if (at.place != DropPoint::Place::Slot) {
    Begin();
    ReturnHeldToList();
    End();
    return;
  }
  const IntVector2 anchor = AnchorFor(at.slot, at.quadNum, hand_->size);
  if (Fits(anchor, hand_->size)) {
    Begin();
    StoreHeld(anchor);
    End();
    CompleteIfFull();
    return;
  }
  if (!editor_) {
    PutBack();
    return;
  }
  const bool inside = anchor.x >= 0 && anchor.y >= 0 && anchor.x + hand_->size.x <= kColumns &&
                      anchor.y + hand_->size.y <= kRows;
  const std::vector<ModelBlock> under = Covering(anchor, hand_->size);
  // The editor swaps when exactly one block is covered: the held block takes the place and the
  // covered one comes to hand. The action stays open until that one settles too.
  if (inside && under.size() == 1) {
    Begin();
    const ModelBlock covered = under.front();
    books_.board.erase(books_.board.find(covered));
    StoreHeld(anchor);
    Hold({covered.kind, covered.size, covered.anchor, true});
    End();
    return;
  }
  hand_->byTap = true;  // a refused area keeps the block in hand for another try
}

// --- tools and screens

void HoldingsModel::LayRow(const LevelRow& row, RowRecord record) {
  using Where = RowRecord::Where;
  if (record.where == Where::InPlace) return;
  // If the row's own block is among those cleared away, it now lies in the list, and the search
  // below has to look there.
  for (const ModelBlock& inTheWay : Covering(row.anchor, row.size)) {
    books_.board.erase(books_.board.find(inTheWay));
    books_.list.insert(inTheWay.kind);
    if (record.where == Where::OnTheBoard && inTheWay.anchor == record.anchor) record.where = Where::InTheList;
  }
  // Its own block, wherever it is, else one of its kind from the list, else from the board.
  const auto listed = books_.list.find(row.id);
  const auto onBoard = std::find_if(books_.board.begin(), books_.board.end(), [&](const ModelBlock& b) {
    return record.where == Where::OnTheBoard ? b.anchor == record.anchor : b.kind == row.id;
  });
  if (record.where != Where::OnTheBoard && listed != books_.list.end()) {
    books_.list.erase(listed);
  } else if (onBoard != books_.board.end()) {
    books_.board.erase(onBoard);
  }
  books_.board.insert({row.id, row.anchor, row.size});
}

void HoldingsModel::Tip() {
  PutBack();
  if (tips_ >= kMaxTips) return;
  Begin();
  StartLevel(false);
  ++tips_;
  // The restart read the level afresh: no row's record lies anywhere yet.
  for (int32_t i = 0; i < tips_; ++i) LayRow(rows_.at(static_cast<size_t>(kFirstTipRow + i)), {});
  // The action is closed before a full board resets the count, so it records the tips bought
  // rather than 0.
  End();
  int32_t covered = 0;
  for (const ModelBlock& b : books_.board) covered += b.size.x * b.size.y;
  if (covered == kColumns * kRows) {
    levelComplete_ = true;
    step_ = 0;
    tips_ = 0;
  }
}

void HoldingsModel::Retry() {
  PutBack();
  Begin();
  StartLevel(false);
  // Cleared before End, so the action records the fall to 0 by which Redo knows a retry.
  tips_ = 0;
  levelComplete_ = false;
  End();
}

void HoldingsModel::Step(RowRecord record) {
  PutBack();
  const std::optional<LevelRow> row = NextStepRow();
  if (!row) return;
  Begin();
  LayRow(*row, record);
  ++step_;
  End();
}

void HoldingsModel::ClearBoard() {
  PutBack();
  Begin();
  books_.board.clear();
  End();
}

void HoldingsModel::Presets() {
  PutBack();
  Begin();
  for (int32_t kind = 0; kind < kPresetKinds; ++kind) books_.list.insert(kind);
  End();
}

void HoldingsModel::ClearList() {
  PutBack();
  Begin();
  books_.list.clear();
  End();
}

void HoldingsModel::Create(int32_t kind, IntVector2 size, bool intoList) {
  PutBack();
  Begin();
  if (intoList) {
    books_.list.insert(kind);
  } else {
    // Without a slot of origin, a new block that is put back goes to the list. Trashing it
    // straight away leaves nothing to undo, since the action began before it existed.
    Hold({kind, size, std::nullopt, true});
  }
  End();
}

void HoldingsModel::Trash() {
  if (!hand_) return;
  Begin();
  hand_.reset();
  Sync();
  End();
}

void HoldingsModel::SwitchEditor() {
  PutBack();
  editor_ = !editor_;
}

void HoldingsModel::NextLevel() {
  PutBack();
  if (level_ >= kLastLevel) return;
  ++level_;
  StartLevel(true);
}

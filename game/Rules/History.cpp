/*
 * Builds one action from Open through Note to Close, then moves done_ back and forth over the kept
 * ones. Undo and Redo only move that mark and hand back the action; restoring the holdings is up
 * to the caller.
 */
#include "Rules/History.h"

#include <stdexcept>

namespace rules {

std::string_view MoveName(Move move) {
  switch (move) {
    case Move::TakeFromList: return "take from the list";
    case Move::Store: return "store";
    case Move::Lift: return "lift";
    case Move::ReturnToList: return "return to the list";
    case Move::Swap: return "swap";
    case Move::Clear: return "clear";
    case Move::Create: return "create";
    case Move::Trash: return "trash";
  }
  return "move";
}

void History::Open(const Holdings& before, int32_t tips) {
  if (pending_) return;
  pending_ = Action{{}, before, {}, tips, tips};
}

void History::Note(Move move) {
  if (pending_) pending_->moves.push_back(move);
}

bool History::Close(const Holdings& after, int32_t tips) {
  if (!pending_) return false;
  Action action = std::move(*pending_);
  // Cleared before the comparison, so an action that changed nothing is ended too; it returns
  // early and leaves the redo steps in place.
  pending_.reset();
  if (LookAlike(action.before, after)) return false;
  action.after = after;
  action.tipsAfter = tips;
  // With five actions and done_ at 3, the last two go and the new one becomes the fourth.
  actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(done_), actions_.end());
  actions_.push_back(std::move(action));
  if (actions_.size() > kLimit) actions_.pop_front();
  done_ = actions_.size();
  return true;
}

const Action& History::Undo() {
  if (pending_) throw std::logic_error("undo while an action is under way");
  if (!CanUndo()) throw std::logic_error("nothing to undo");
  // With done_ at 3 this returns actions_[2] and leaves done_ at 2, so Redo returns the same
  // action. The reference holds until Close or Clear drops that action.
  return actions_[--done_];
}

const Action& History::Redo() {
  if (pending_) throw std::logic_error("redo while an action is under way");
  if (!CanRedo()) throw std::logic_error("nothing to redo");
  return actions_[done_++];
}

void History::Clear() {
  actions_.clear();
  done_ = 0;
  pending_.reset();
}

}  // namespace rules

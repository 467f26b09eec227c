// One level's history of moves: each action is the holdings before and after it, so undo and
// redo restore them exactly, in the editor and in play alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "Rules/Holdings.h"

namespace rules {

// The only ways a block moves between the board, the list and the hand.
enum class Move { TakeFromList, Store, Lift, ReturnToList, Swap, Clear, Create, Trash };

std::string_view MoveName(Move move);

struct Action {
  std::vector<Move> moves;  // in the order they happened
  Holdings before, after;
  int32_t tipsBefore = 0, tipsAfter = 0;  // the tips taken in the level around it
};

class History {
 public:
  // The oldest actions are forgotten beyond this many.
  static constexpr size_t kLimit = 1000;

  // An action under way gathers moves until the holdings settle again (a block taken in hand is
  // an action only once it is put somewhere). Opening while one is open keeps the first.
  void Open(const Holdings& before, int32_t tips = 0);
  bool isOpen() const { return pending_.has_value(); }
  void Note(Move move);
  // Ends the action under way and keeps it if it changed what the player sees (LookAlike); a
  // kept action forgets what could be redone. Returns whether it was kept.
  bool Close(const Holdings& after, int32_t tips = 0);

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < actions_.size(); }
  // The action undone or redone: restore its `before` or its `after`. Throw std::logic_error
  // when there is none or an action is under way.
  const Action& Undo();
  const Action& Redo();
  // A new level starts a new history.
  void Clear();

  size_t size() const { return actions_.size(); }

 private:
  std::deque<Action> actions_;
  size_t done_ = 0;  // actions_[0, done_) are done, the rest undone
  std::optional<Action> pending_;
};

}  // namespace rules

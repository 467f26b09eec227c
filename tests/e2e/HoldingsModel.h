// A small reference model of the blocks of a level, kept apart from the game: the board's
// blocks by kind, anchor and size, the list as a multiset of kinds, and the hand. It knows the
// rules the player and the designer meet (where a dropped block lands, what goes back where,
// what a tip, a retry, a step and each tool do, and how undo groups the moves) and predicts
// what every action leaves.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "LevelPlan.h"
#include "Rules/LevelRules.h"
#include "Script/Misc/IntVector2.h"

struct ModelBlock {
  int32_t kind = 0;
  IntVector2 anchor, size;
  auto operator<=>(const ModelBlock& o) const {
    return std::tie(kind, anchor.x, anchor.y, size.x, size.y) <=> std::tie(o.kind, o.anchor.x, o.anchor.y, o.size.x, o.size.y);
  }
  bool operator==(const ModelBlock&) const = default;
};

// The three books, compared with the game's after every action.
struct ModelBooks {
  std::multiset<ModelBlock> board;
  std::multiset<int32_t> list;
  std::optional<int32_t> hand;  // its kind
  bool operator==(const ModelBooks&) const = default;
  std::string Describe() const;
};

// Where a drag or tap ends: a quarter of a slot, or somewhere off the board.
struct DropPoint {
  enum class Place { Slot, OverTheList, BesideTheBoard, OffTheWindow, BoardPadding };
  Place place = Place::Slot;
  IntVector2 slot;
  int32_t quadNum = 1;
};

class HoldingsModel {
 public:
  static constexpr int32_t kColumns = rules::kBoardSize.x, kRows = rules::kBoardSize.y;
  static constexpr int32_t kLastLevel = rules::kLevelCount;
  static constexpr size_t kHistoryLimit = 1000;

  explicit HoldingsModel(int32_t level);

  const ModelBooks& books() const { return books_; }
  int32_t level() const { return level_; }
  bool editor() const { return editor_; }
  bool levelComplete() const { return levelComplete_; }
  bool holding() const { return hand_.has_value(); }
  bool heldByTap() const { return hand_ && hand_->byTap; }
  // Where the held block goes back to when put back: the slots it was lifted from, if they are
  // still free.
  std::optional<IntVector2> HeldGoesBackTo() const;
  int32_t step() const { return step_; }
  int32_t tips() const { return tips_; }
  // The block covering a slot, or nothing.
  std::optional<ModelBlock> BlockAt(IntVector2 slot) const;
  // The level file's row that the next step lays, or nothing past the last.
  std::optional<LevelRow> NextStepRow() const;

  // --- the player's pointer. `kind` and `size` of a list block are what its button shows.
  void TakeFromList(int32_t kind, IntVector2 size);
  void Lift(IntVector2 slot, bool byTap);
  void Drop(const DropPoint& at);
  void PutBack();  // Escape, the secondary button, a second finger, a lost focus, the game ending

  // --- the toolbar, the designer's tools, the level complete screen
  void Tip();
  void Retry();
  // Where the game's own record of a row is, as a step finds it once a held block is back.
  struct RowRecord {
    enum class Where { Nowhere, InPlace, InTheList, OnTheBoard } where = Where::Nowhere;
    IntVector2 anchor;  // on the board
  };
  void Step(RowRecord record);
  void ClearBoard();
  void Presets();
  void ClearList();
  // A new block of `kind` at its catalogue size, into the hand or the list.
  void Create(int32_t kind, IntVector2 size, bool intoList);
  void Trash();
  void SwitchEditor();
  void Undo();
  void Redo();
  bool canUndo() const { return done_ > 0; }
  bool canRedo() const { return done_ < history_.size(); }
  void NextLevel();

 private:
  struct Held {
    int32_t kind;
    IntVector2 size;
    std::optional<IntVector2> fromSlot;  // where it lay, when lifted off the board
    bool byTap;
  };
  struct Settled {
    std::multiset<ModelBlock> board;
    std::multiset<int32_t> list;
    bool operator==(const Settled&) const = default;
  };
  struct Action {
    Settled before, after;
    int32_t tipsBefore, tipsAfter;
  };

  void StartLevel(bool newHistory);
  void LayRow(const LevelRow& row, RowRecord record);
  bool Fits(IntVector2 anchor, IntVector2 size) const;
  std::vector<ModelBlock> Covering(IntVector2 anchor, IntVector2 size) const;
  void ReturnHeldToList();
  void StoreHeld(IntVector2 anchor);
  void Hold(Held held);
  void Sync();
  Settled Now() const { return {books_.board, books_.list}; }
  // Undo's grouping: an action runs from a settled hand to the next, and is kept when it changed
  // what a player sees.
  void Begin();
  void End();
  void Restore(const Settled& settled);
  // In play a full board completes the level, however it got full.
  void CompleteIfFull();

  int32_t level_;
  std::vector<LevelRow> rows_;
  ModelBooks books_;
  std::optional<Held> hand_;
  bool editor_ = false;
  bool levelComplete_ = false;
  int32_t tips_ = 0;
  int32_t step_ = 0;
  std::optional<Settled> pending_;
  int32_t pendingTips_ = 0;
  std::vector<Action> history_;
  size_t done_ = 0;
};

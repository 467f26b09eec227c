// The one way blocks move between the three books: the board, the item list and the hand. Every
// change to them goes through these moves, which keep the books agreeing (each block of the
// level in exactly one place) and record each finished action in the level's history for undo.
#pragma once

#include <cstddef>
#include <optional>
#include <set>

#include "Rules/History.h"
#include "Rules/LevelFile.h"
#include "Script/Holdings/BlockKeys.h"
#include "Script/Holdings/ListMoves.h"
#include "Script/ItemObject/ItemClass.h"
#include "Script/Misc/IntVector2.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class InvenGridManager;
class ItemButtonScript;
class ItemListManager;
class ObjectPoolScript;
class SortAndFilterManager;

class BlockMoves : public engine::Cloneable<BlockMoves, ListMoves> {
 public:
  // How the hand holds its block: following a press until its release (a drag), or after a tap
  // until the next press and release.
  enum class Hold { Drag, Tap };

  engine::Ref<InvenGridManager> board;
  engine::Ref<ItemListManager> list;
  engine::Ref<SortAndFilterManager> sorter;  // the list's order and filters
  engine::Ref<ObjectPoolScript> blockPool;

  void VisitReferences(engine::ReferenceVisitor& visit) override;

  // --- the moves
  // A list button's block into the hand. Its record leaves the list; the button stays, half
  // transparent, until the block is stored or comes back.
  void TakeFromList(ItemButtonScript& button, Hold hold);
  void PressOnList(ItemButtonScript& button) override;
  void EndListDrag() override;
  // A placed block off the board into the hand; its slots are free.
  void Lift(engine::GameObject& block, Hold hold);
  // The held block onto the board with its lower left slot at `anchor`; the caller has tested
  // the area.
  void Store(IntVector2 anchor);
  // The held block onto the board at `anchor` and the one block it covers into the hand.
  void Swap(IntVector2 anchor, engine::GameObject& covered);
  // The held block into the list at its sorted place, under the filters in force.
  void ReturnToList();
  // The held block thrown away, or every record of the list.
  void Trash();
  void TrashList();
  // Every placed block off the board, gone.
  void Clear();
  // A new block into the hand, or new blocks into the list.
  void Create(const ItemRef& record);
  void CreateInList(const ItemList& records);
  // The record of a level file's `row` on the row's solved place, for a tip or a step: the
  // blocks in its way go back to the list and its kind's own block leaves the list (or the
  // board), so no kind is doubled. Nothing happens when it already lies there. The place is the
  // file's, not the record's, which moves with the block.
  void LaySolutionBlock(const ItemRef& record, const rules::LevelBlock& row);
  // One of the blocks a level lays at its start; these stay where they are in play.
  void LayStartBlock(const ItemRef& record, const rules::LevelBlock& row);
  bool IsStartBlock(const ItemRef& record) const;

  // --- the held block
  bool Holding() const override;
  Hold hold() const { return hold_; }
  // The held block waits for the next press and release (after a tap, or a drop that left it).
  void HoldUntilNextPress() { hold_ = Hold::Tap; }
  // The held block a quarter turn further, its picture with it (and its waiting button's). Not
  // a move: the block stays in hand, and put back on the board it lies as it lay.
  void TurnHeldBlock();
  // The rule for everything that happens while a block is held: it goes back where it came
  // from first (the list, or its slots on the board; the list when those are taken).
  void PutHeldBlockBack() override;

  // --- one history per level
  // A new level (or a level file read again from disk) starts a new history.
  void StartHistory();
  // Groups the moves of one action (a tip, a level restart) into one undo step.
  class Action {
   public:
    explicit Action(BlockMoves& moves);
    ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

   private:
    BlockMoves& moves_;
  };
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // Both put a held block back first, then restore exactly the holdings around the action.
  // They return the action undone or redone, or null when there was none.
  const rules::Action* Undo();
  const rules::Action* Redo();
  const rules::History& history() const { return history_; }

  // The books as plain data: the board's blocks, the list's records, the hand.
  rules::Holdings Snapshot();
  // The held block came from the list (or was made new): it goes back there.
  bool HeldFromList() const { return origin_ && origin_->fromList; }

 private:
  // Where the held block came from, to put it back there.
  struct Origin {
    bool fromList = true;
    IntVector2 anchor, size;   // on the board
    int32_t quarterTurns = 0;  // of its picture there
    size_t listIndex = 0;      // in the list's records, while its button waits half transparent
  };

  void Begin();
  void Note(rules::Move move);
  void End();
  void Restore(const rules::Holdings& holdings);

  void TakeInHand(engine::GameObject& block, Origin origin, Hold hold);
  void EmptyHand();
  // The held block's waiting button leaves the list; the list is shown again.
  void DropWaitingButton();
  // A block off the board straight into the list (a tip or step clearing its way).
  void MoveToList(engine::GameObject& block);
  engine::GameObject& NewBlock(const ItemRef& record);
  void StoreOnBoard(engine::GameObject& block, IntVector2 anchor);

  std::optional<Origin> origin_;
  Hold hold_ = Hold::Drag;
  rules::History history_;
  BlockKeys keys_;
  std::set<ItemRef> startBlocks_;  // kept alive, so no later record takes an address
  int depth_ = 0;           // actions under way, nested
  bool restoring_ = false;  // undo and redo move blocks without recording
};

/*
 * Walks the board's slots, the hand's state and the list's buttons, and gathers a line of text for
 * each disagreement between them. Update asks Faults once per call and hands each line to the
 * callback, or logs the first one and aborts. Faults runs the board, hand and list checks on the
 * live objects. When they find nothing, it also takes a snapshot and puts that through the rules'
 * own check. The checks only read the books and append to one shared vector, so several faults can
 * come out of one pass.
 */
#include "Script/Holdings/HoldingsAudit.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "Rules/Holdings.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/Require.h"
#include "engine/Log.h"

namespace {

std::string SlotText(IntVector2 p) { return "slot " + p.ToString(); }

// Goes from slots to blocks, then from blocks back to slots, and last over the board's children.
// The set of blocks met in the first pass lets the last one find a block that no slot knows about.
void BoardFaults(const InvenGridManager& board, std::vector<std::string>& faults) {
  const engine::GameObject& dropParent = board.dropParent.Require();
  std::set<const engine::GameObject*> named;
  for (int32_t x = 0; x < board.gridSize.x; ++x) {
    for (int32_t y = 0; y < board.gridSize.y; ++y) {
      const SlotScript& slot = board.SlotAt({x, y});
      const engine::GameObject* block = slot.storedItemObject.Get();
      if (!slot.isOccupied) {
        // A free slot must name no block either, since the flag and the reference are stored
        // separately and could drift apart.
        if (block) faults.push_back("free " + SlotText({x, y}) + " names block " + block->Path());
        continue;
      }
      if (!block) {
        faults.push_back("occupied " + SlotText({x, y}) + " names no block");
        continue;
      }
      if (!block->activeInHierarchy() || block->parent() != &dropParent) {
        faults.push_back(SlotText({x, y}) + " names " + block->Path() + ", which is not shown on the board");
        continue;
      }
      const ItemClass& record = *ItemScript::RecordOf(*block);
      const IntVector2 anchor = slot.storedItemStartPos;
      // The far edges are exclusive: a 2 by 1 block anchored at (2, 3) covers x 2 and 3, so a slot
      // at x 4 that names it fails because 4 < 2 + 2 is false.
      const bool inside = x >= anchor.x && y >= anchor.y && x < anchor.x + record.Size.x && y < anchor.y + record.Size.y;
      // The anchor and size are kept twice, in each covered slot and in the block's record, so
      // both copies are compared here.
      if (!inside || slot.storedItemSize != record.Size || IntVector2(record._nSaveX, record._nSaveY) != anchor) {
        faults.push_back(SlotText({x, y}) + " disagrees with its block " + block->Path() + " of size " +
                         record.Size.ToString() + " at " + IntVector2(record._nSaveX, record._nSaveY).ToString());
      }
      // The rectangle is walked once per block, at the first of its slots that gets this far; its
      // other slots have had their own comparison above.
      if (!named.insert(block).second) continue;
      // Every slot of the block's rectangle names it, and only it.
      for (int32_t i = 0; i < record.Size.x; ++i) {
        for (int32_t j = 0; j < record.Size.y; ++j) {
          const IntVector2 p = anchor + IntVector2(i, j);
          // The bounds come first, so SlotAt is not asked for a slot past the far edge when a
          // block sticks out.
          if (p.x >= board.gridSize.x || p.y >= board.gridSize.y || !(board.SlotAt(p).storedItemObject == block)) {
            faults.push_back("block " + block->Path() + " at " + anchor.ToString() + " does not hold " + SlotText(p));
          }
        }
      }
    }
  }
  for (int i = 0; i < dropParent.childCount(); ++i) {
    const engine::GameObject* child = dropParent.GetChild(i);
    // Inactive children and those already due for destruction are passed over, as they no longer
    // count as lying on the board.
    if (child->activeSelf() && !child->destroyPending() && !named.contains(child)) {
      faults.push_back("block " + child->Path() + " lies on the board but no slot names it");
    }
  }
}

// The hand is spread over the held block and drag flag in ItemScript and the waiting button in the
// board manager. An empty hand must leave the other two unset.
void HandFaults(const BlockMoves& moves, const InvenGridManager& board, const ItemListManager& list,
                std::vector<std::string>& faults) {
  const engine::GameObject* held = ItemScript::selectedItem().Get();
  const engine::GameObject* waiting = board.selectedButton.Get();
  if (!held) {
    if (waiting) faults.push_back("the hand is empty but button " + waiting->Path() + " waits for its block");
    if (ItemScript::isDragging()) faults.push_back("the hand is empty but follows the pointer");
    return;
  }
  if (!held->activeInHierarchy()) faults.push_back("the hand holds inactive " + held->Path());
  // Not every held block has a button waiting, for instance one lifted off the board, so a missing
  // button is no fault.
  if (!waiting) return;
  const auto& shown = list.currentButtonList;
  // The search through the shown buttons precedes the component lookup, so the item is read only
  // from a button the list still has.
  if (!moves.HeldFromList() || std::find(shown.begin(), shown.end(), waiting) == shown.end() ||
      waiting->GetComponent<ItemButtonScript>()->item != ItemScript::RecordOf(*held)) {
    faults.push_back("button " + waiting->Path() + " waits for a block the hand does not hold from it");
  }
}

// Compares by record address, not by kind. A listed record without a button is accepted, because
// filters may hide it.
void ListFaults(const InvenGridManager& board, const ItemListManager& list, std::vector<std::string>& faults) {
  std::set<const ItemClass*> listed;
  for (const ItemRef& record : *list.currentItemList) listed.insert(record.get());
  std::set<const ItemClass*> shown;
  for (const auto& button : list.currentButtonList) {
    if (!button) {
      faults.push_back("the list shows a button that is gone");
      continue;
    }
    // The waiting button is left out, since its record went out of the list when the block was
    // taken in hand.
    if (button == board.selectedButton) continue;
    const ItemClass* record = RequireComponent<ItemButtonScript>(*button).item.get();
    if (!button->activeInHierarchy() || !listed.contains(record)) {
      faults.push_back("button " + button->Path() + " shows a block that is not in the list");
    } else if (!shown.insert(record).second) {
      faults.push_back("two buttons show one block of kind " + std::to_string(record->GlobalID));
    }
  }
}

}  // namespace

void HoldingsAudit::VisitReferences(engine::ReferenceVisitor& visit) { visit(moves); }

void HoldingsAudit::Update() {
  if (!moves) return;
  for (const std::string& fault : Faults(*moves)) {
    // With a callback set every fault is passed on and the program continues; without one the
    // first fault ends it.
    if (onFault) {
      onFault(fault);
      continue;
    }
    engine::Log::Error("The books of the blocks disagree: " + fault);
    std::abort();
  }
}

std::vector<std::string> HoldingsAudit::Faults(BlockMoves& moves) {
  std::vector<std::string> faults;
  const InvenGridManager& board = moves.board.Require();
  const ItemListManager& list = moves.list.Require();
  BoardFaults(board, faults);
  HandFaults(moves, board, list, faults);
  ListFaults(board, list, faults);
  if (!faults.empty()) return faults;  // the plain books are only worth reading when these agree
  const rules::Holdings holdings = moves.Snapshot();
  for (std::string& fault : rules::HoldingsFaults(holdings, board.gridSize.x, board.gridSize.y)) {
    faults.push_back(std::move(fault));
  }
  return faults;
}

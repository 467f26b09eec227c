/*
 * Looks for states that the board, the hand and the object pools should never be in while the game
 * is played at length. The constructor finds the objects once and keeps references; Fault then
 * runs the checks in turn and returns the first problem as text, or nothing. The board is checked
 * in both directions, from slots to blocks and from blocks back to slots. The checks only read the
 * game's state, so they can be repeated between actions.
 */
#include "SoakChecks.h"

#include <set>
#include <stdexcept>

#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/ObjectPoolScript.h"

namespace {

std::string SlotName(int32_t x, int32_t y) { return "slot (" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Gives position and size, not two corners: x, y, width, height.
std::string RectText(const engine::Rect& r) {
  return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
         std::to_string(r.height) + "]";
}

// Blocks are drawn a few units smaller than the slots they cover, so neighbours show a gap;
// a tenth of the slot on each side is plenty for that and far less than a slot's offset.
bool Covers(const engine::Rect& block, const engine::Rect& slot) {
  // For a slot 50 wide the inset is 5, so a block spanning 3 to 47 still covers a slot spanning 0
  // to 50, while one starting at 6 does not. The same inset, taken from the width, serves the
  // vertical sides.
  const float inset = slot.width / 10;
  return block.x <= slot.x + inset && block.y <= slot.y + inset && block.xMax() >= slot.xMax() - inset &&
         block.yMax() >= slot.yMax() - inset;
}

template <class T>
engine::Ref<T> Required(engine::Ref<T> ref, const char* what) {
  // Throws during construction, so a scene without one of these objects stops the soak at once
  // instead of being reported as a fault later.
  if (!ref) throw std::runtime_error(std::string("the soak cannot find ") + what);
  return ref;
}

}  // namespace

// Both pools are reached through board_, so board_ must stay declared ahead of them in the class:
// members are initialised in declaration order.
SoakChecks::SoakChecks(engine::Scene& scene, size_t objectBound)
    : scene_(scene),
      objectBound_(objectBound),
      board_(Required(ItemButtonScript::invenManager(), "the board")),
      blockPool_(Required(board_->itemEquipPool, "the block pool")),
      buttonPool_(Required(board_->listManager->itemButtonPool, "the button pool")),
      dragParent_(Required(engine::Ref<engine::GameObject>(engine::GameObject::FindWithTag("DragParent")), "DragParent")) {}

// The references are tested again on each call because the objects may have been destroyed since
// construction. BoardFault dereferences board_ and PoolFault takes a plain reference, so each test
// has to come before the call that relies on it.
std::optional<std::string> SoakChecks::Fault() const {
  if (!board_) return "the board is gone";
  if (auto fault = BoardFault()) return fault;
  if (auto fault = HandFault()) return fault;
  if (!blockPool_ || !buttonPool_) return "a pool is gone";
  if (auto fault = PoolFault(*blockPool_)) return "block pool: " + *fault;
  if (auto fault = PoolFault(*buttonPool_)) return "button pool: " + *fault;
  return ObjectCountFault();
}

std::optional<std::string> SoakChecks::BoardFault() const {
  const InvenGridManager& board = *board_;
  const engine::GameObject* dropParent = board.dropParent.Get();
  if (!dropParent) return "DropParent is gone";
  // Blocks that at least one slot names. A block covering several slots is inserted once for each,
  // and the set keeps one entry.
  std::set<const engine::GameObject*> named;
  for (int32_t x = 0; x < board.slotGrid.columns(); ++x) {
    for (int32_t y = 0; y < board.slotGrid.rows(); ++y) {
      const engine::GameObject* slotObject = board.slotGrid.at(x, y).Get();
      const SlotScript* slot = slotObject ? slotObject->GetComponent<SlotScript>() : nullptr;
      if (!slot) return SlotName(x, y) + " is gone";
      const engine::GameObject* block = slot->storedItemObject.Get();
      // A free slot must name no block, and an occupied one must name a block that is live,
      // active, under DropParent and lying over that slot.
      if (!slot->isOccupied) {
        if (block) return "free " + SlotName(x, y) + " names block " + block->Path();
        continue;
      }
      if (!block) return "occupied " + SlotName(x, y) + " names no live block";
      if (!block->activeInHierarchy()) return SlotName(x, y) + " names inactive block " + block->Path();
      if (block->parent() != dropParent) return SlotName(x, y) + " names block " + block->Path() + ", not under DropParent";
      const engine::Rect blockRect = block->transform().worldRect();
      const engine::Rect slotRect = slotObject->transform().worldRect();
      // Each slot is tested against the whole block, so a block two slots wide has to cover both
      // slots that name it.
      if (!Covers(blockRect, slotRect)) {
        return SlotName(x, y) + " " + RectText(slotRect) + " is not covered by its block " + block->Path() + " " +
               RectText(blockRect);
      }
      named.insert(block);
    }
  }
  // A block shown on the board that no slot knows of would be a ghost the player cannot lift.
  for (int i = 0; i < dropParent->childCount(); ++i) {
    const engine::GameObject* child = dropParent->GetChild(i);
    // Blocks that are switched off or already due for destruction are passed over, as they may
    // still be children of DropParent for a while.
    if (child->activeSelf() && !child->destroyPending() && !named.contains(child)) {
      return "block " + child->Path() + " lies on the board but no slot names it";
    }
  }
  return std::nullopt;
}

std::optional<std::string> SoakChecks::HandFault() const {
  if (!dragParent_) return "DragParent is gone";
  // An empty hand is valid and leaves `held` null; every active block under DragParent is then a
  // fault.
  const engine::GameObject* held = ItemScript::selectedItem().Get();
  if (held && !held->activeInHierarchy()) return "the hand holds inactive " + held->Path();
  // DragParent shows the held block and nothing else: any other block there floats on screen
  // with nobody to put it down.
  for (int i = 0; i < dragParent_->childCount(); ++i) {
    const engine::GameObject* child = dragParent_->GetChild(i);
    // Children without an ItemScript are ignored, so other objects may sit under DragParent.
    if (child != held && child->activeSelf() && !child->destroyPending() && child->GetComponent<ItemScript>()) {
      return "block " + child->Path() + " lies under DragParent but the hand " +
             (held ? "holds " + held->Path() : std::string("is empty"));
    }
  }
  return std::nullopt;
}

// Looks only at the objects waiting to be lent: each must be live, switched off and listed once.
// Objects out on loan are not examined here.
std::optional<std::string> SoakChecks::PoolFault(const ObjectPoolScript& pool) {
  std::set<const engine::GameObject*> seen;
  for (const engine::Ref<engine::GameObject>& waiting : pool.inactiveInstances) {
    const engine::GameObject* object = waiting.Get();
    if (!object) return "keeps a destroyed object";
    if (object->activeSelf()) return "keeps active " + object->Path();
    if (!seen.insert(object).second) return "keeps " + object->Path() + " twice, so it would be lent twice";
  }
  return std::nullopt;
}

std::optional<std::string> SoakChecks::ObjectCountFault() const {
  const size_t count = scene_.ObjectCount();
  // The bound itself is still allowed: with a bound of 500, 500 objects pass and 501 are reported.
  if (count <= objectBound_) return std::nullopt;
  return "the scene holds " + std::to_string(count) + " objects, above the bound of " + std::to_string(objectBound_);
}

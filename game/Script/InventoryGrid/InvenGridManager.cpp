/*
 * Keeps the board's book: a grid of slots, each naming the block on it with that block's anchor
 * and size. Awake takes the grid from the layout component, and the other methods depend on it.
 * StoreItem writes one block into its rectangle of slots and into its record, while
 * RemoveGridItems empties the whole board. The remaining methods are tests and searches that read
 * the slots, so they are only as right as what those two and other writers leave there.
 */
#include "Script/InventoryGrid/InvenGridManager.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Script/InventoryGrid/InvenGridScript.h"
#include "Script/InventoryGrid/SlotHighlight.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/Misc/Require.h"
#include "engine/Ui/CanvasGroup.h"

void InvenGridManager::Awake() {
  // The layout sits on the same object and must have its slots ready by now, because grid and size
  // are taken over here.
  const InvenGridScript& layout = RequireComponent<InvenGridScript>(gameObject());
  slotGrid = layout.slotGrid;
  gridSize = layout.gridSize;
}

// Places the block at totalOffset, which must be set beforehand. The area is tested for lying
// inside the grid but not for being free, so blocks already there would be overwritten in the
// slots.
void InvenGridManager::StoreItem(engine::GameObject& item, bool isOccupied) {
  ItemClass& record = *ItemScript::RecordOf(item);
  const IntVector2 size = record.Size;
  // Throws before the first slot is written, so a refused block leaves the board as it was.
  RequireInsideGrid(totalOffset, size);
  for (int32_t j = 0; j < size.y; ++j) {
    for (int32_t i = 0; i < size.x; ++i) {
      const IntVector2 pos = totalOffset + IntVector2(i, j);
      SlotScript& slot = SlotAt(pos);
      slot.storedItemObject = item;
      slot.storedItemSize = size;
      slot.storedItemStartPos = totalOffset;
      slot.isOccupied = !isOccupied;
      PaintSlot(pos, SlotColorHighlights::Gray);
    }
  }
  ItemScript::MoveToLayer(item, dropParent.Require());
  // The pivot goes to the lower left corner before the position is set, so that this corner, not
  // the centre, lands on the anchor slot's position.
  item.transform().SetPivot({0, 0});
  item.transform().SetPosition(slotGrid.at(totalOffset.x, totalOffset.y)->transform().position());
  RequireComponent<engine::CanvasGroup>(item).SetAlpha(1);
  record._nSaveX = totalOffset.x;
  record._nSaveY = totalOffset.y;
  // Keyed by kind: a second block with the same GlobalID replaces the first one's entry.
  _DicSave[record.GlobalID] = item;
}

// Looks at the occupied flags alone, not at which block lies where; one free slot is enough for
// false.
bool InvenGridManager::CheckWin() const {
  for (int32_t x = 0; x < gridSize.x; ++x) {
    for (int32_t y = 0; y < gridSize.y; ++y) {
      if (!SlotAt({x, y}).isOccupied) return false;
    }
  }
  return true;
}

void InvenGridManager::RemoveGridItems() {
  // The old area test goes with the board.
  highlightedSlot = nullptr;
  checkState = kAreaRefused;
  std::vector<engine::Ref<engine::GameObject>> stored;
  engine::GameObject& drop = dropParent.Require();
  // The children are copied into a list first, so the loop below does not depend on the parent's
  // child list while blocks go to the pool.
  for (int i = 0; i < drop.childCount(); ++i) stored.emplace_back(drop.GetChild(i));
  ObjectPoolScript& pool = listManager->itemEquipPool.Require();
  for (auto it = stored.rbegin(); it != stored.rend(); ++it) {
    engine::GameObject& block = it->Require();
    // Undoes the corner pivot set by StoreItem, so a pooled block starts again from its centre.
    block.transform().SetPivot({0.5f, 0.5f});
    pool.ReturnObject(block);
  }
  for (int32_t x = 0; x < gridSize.x; ++x) {
    for (int32_t y = 0; y < gridSize.y; ++y) {
      PaintSlot({x, y}, SlotColorHighlights::Gray);
      SlotAt({x, y}).MakeFree();
    }
  }
}

SlotScript& InvenGridManager::SlotAt(IntVector2 pos) const {
  return RequireComponent<SlotScript>(slotGrid.at(pos.x, pos.y).Require());
}

void InvenGridManager::PaintSlot(IntVector2 pos, Color32 color) const {
  RequireComponent<SlotHighlight>(slotGrid.at(pos.x, pos.y).Require()).Paint(color);
}

// Returns the reason as text, or nothing when the area fits.
std::optional<std::string> InvenGridManager::OutsideGrid(IntVector2 start, IntVector2 size) const {
  // Storing always places the block on its anchor slot, even a block that covers none.
  if (start.x < 0 || start.y < 0 || start.x >= slotGrid.columns() || start.y >= slotGrid.rows()) {
    return "block anchored at " + start.ToString() + " lies outside the " + gridSize.ToString() + " grid";
  }
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  // The far corner, in 64 bits so that a huge size cannot wrap back onto the board.
  const int64_t farX = int64_t{start.x} + size.x - 1, farY = int64_t{start.y} + size.y - 1;
  if (farX >= gridSize.x || farY >= gridSize.y) {
    return "block of size " + size.ToString() + " at " + start.ToString() + " reaches outside the " +
           gridSize.ToString() + " grid";
  }
  return std::nullopt;
}

void InvenGridManager::RequireInsideGrid(IntVector2 start, IntVector2 size) const {
  if (std::optional<std::string> problem = OutsideGrid(start, size)) throw std::out_of_range(*problem);
}

bool InvenGridManager::AreaIsFree(IntVector2 start, IntVector2 size) const {
  // The sums are widened to 64 bits here; once they pass, the plain sums in the loops cannot
  // overflow.
  if (start.x < 0 || start.y < 0 || int64_t{start.x} + size.x > gridSize.x || int64_t{start.y} + size.y > gridSize.y) {
    return false;
  }
  for (int32_t x = start.x; x < start.x + size.x; ++x) {
    for (int32_t y = start.y; y < start.y + size.y; ++y) {
      const SlotScript& slot = SlotAt({x, y});
      // A slot must be unflagged and name no block, so a half-cleared slot counts as taken.
      if (slot.isOccupied || slot.storedItemObject) return false;
    }
  }
  return true;
}

// Any slot of the block will do, since each one stores the same anchor. Throws when no slot names
// the block, so call it only for placed blocks.
IntVector2 InvenGridManager::AnchorOf(const engine::GameObject& block) const {
  for (int32_t x = 0; x < gridSize.x; ++x) {
    for (int32_t y = 0; y < gridSize.y; ++y) {
      const SlotScript& slot = SlotAt({x, y});
      if (slot.storedItemObject == &block) return slot.storedItemStartPos;
    }
  }
  throw std::logic_error("block '" + block.name + "' lies on no slot of the board");
}

std::vector<engine::GameObject*> InvenGridManager::BlocksIn(IntVector2 start, IntVector2 size) const {
  std::vector<engine::GameObject*> blocks;
  // The area is clipped to the grid: start x -1 with size 3 searches columns 0 and 1. Each block
  // is listed once, in the order its first slot is met.
  for (int32_t x = std::max(0, start.x); x < std::min(gridSize.x, start.x + size.x); ++x) {
    for (int32_t y = std::max(0, start.y); y < std::min(gridSize.y, start.y + size.y); ++y) {
      engine::GameObject* block = SlotAt({x, y}).storedItemObject.Get();
      if (block && std::find(blocks.begin(), blocks.end(), block) == blocks.end()) blocks.push_back(block);
    }
  }
  return blocks;
}

// Searches column by column and returns null when nothing matches. A block that fails is tested
// again at each slot it covers, so the test should have no side effects.
engine::GameObject* InvenGridManager::FirstBlock(const std::function<bool(const ItemClass&)>& test) const {
  for (int32_t x = 0; x < gridSize.x; ++x) {
    for (int32_t y = 0; y < gridSize.y; ++y) {
      engine::GameObject* block = SlotAt({x, y}).storedItemObject.Get();
      if (block && test(*ItemScript::RecordOf(*block))) return block;
    }
  }
  return nullptr;
}

engine::GameObject* InvenGridManager::BlockOfKind(int32_t globalID) const {
  return FirstBlock([globalID](const ItemClass& r) { return r.GlobalID == globalID; });
}

engine::GameObject* InvenGridManager::BlockOfRecord(const ItemClass& record) const {
  // Matches the very same record by address, where BlockOfKind accepts any record with an equal
  // GlobalID.
  return FirstBlock([&record](const ItemClass& r) { return &r == &record; });
}

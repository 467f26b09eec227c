/*
 * Lays out the board as the component wakes: an empty grid, then the panel's size, then one slot
 * object for each cell. The grid has to come first, because CreateSlots stores each slot through
 * at(), which throws outside the grid's bounds.
 */
#include "Script/InventoryGrid/InvenGridScript.h"

#include <string>

#include "Script/InventoryGrid/SlotScript.h"
#include "Script/Misc/Require.h"
#include "engine/Scene.h"

namespace {
// Keeps the outermost slots off the panel's border art.
constexpr float kPanelSlack = 5;
}  // namespace

void InvenGridScript::Awake() {
  slotGrid = SlotGrid(gridSize.x, gridSize.y);
  ResizePanel();
  CreateSlots();
}

void InvenGridScript::ResizePanel() {
  transform().SetWidth(slotSize * gridSize.x + 2 * edgePadding + kPanelSlack);
  transform().SetHeight(2 * edgePadding + slotSize * gridSize.y + kPanelSlack);
  transform().SetLocalScale({1, 1, 1});
}

void InvenGridScript::CreateSlots() {
  for (int32_t y = 0; y < gridSize.y; ++y) {
    for (int32_t x = 0; x < gridSize.x; ++x) {
      engine::GameObject& slot = *engine::Instantiate(slotPrefab.Require());
      slot.name = "slot[" + std::to_string(x) + "," + std::to_string(y) + "]";
      slot.SetParent(&gameObject());
      // Positions step by slotSize from the padding: with padding 10 and slot size 50, column 2
      // sits at x = 110.
      slot.transform().SetLocalPosition({edgePadding + slotSize * x, edgePadding + slotSize * y, 0});
      slot.transform().SetWidth(slotSize);
      slot.transform().SetHeight(slotSize);
      slot.transform().SetLocalScale({1, 1, 1});
      // SlotScript's Start builds its label from this position.
      RequireComponent<SlotScript>(slot).gridPos = IntVector2(x, y);
      slotGrid.at(x, y) = slot;
    }
  }
}

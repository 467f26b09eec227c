/*
 * Switches on the text object of each slot, so the board's slotGrid must already be filled for its
 * whole gridSize when this starts.
 */
#include "Script/InventoryGrid/SlotLabels.h"

#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "engine/GameObject.h"
#include "engine/Ui/Text.h"

void SlotLabels::Start() {
  const InvenGridManager& grid = board.Require();
  for (int32_t y = 0; y < grid.gridSize.y; ++y) {
    for (int32_t x = 0; x < grid.gridSize.x; ++x) {
      grid.slotGrid.at(x, y)->GetComponent<SlotScript>()->text->gameObject().SetActive(true);
    }
  }
}

// Builds the board when the scene is created: one slot per column and row, the panel sized
// around them, and the grid handed to the InvenGridManager beside it.
#pragma once

#include "Script/InventoryGrid/SlotGrid.h"
#include "Script/Misc/IntVector2.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class InvenGridScript : public engine::Cloneable<InvenGridScript> {
 public:
  SlotGrid slotGrid;
  engine::Ref<engine::GameObject> slotPrefab;
  IntVector2 gridSize;
  float slotSize = 0;
  float edgePadding = 0;

  void Awake() override;

  void ResizePanel();
  void CreateSlots();
};

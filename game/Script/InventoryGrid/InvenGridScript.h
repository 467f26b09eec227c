// Builds the board when the scene is created: one slot per column and row and the panel sized
// around them; the InvenGridManager after it on the object takes the grid in its own Awake.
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

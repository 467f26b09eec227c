// One slot of the board: its place and the block that covers it.
#pragma once

#include "Script/Misc/IntVector2.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

class SlotScript : public engine::Cloneable<SlotScript> {
 public:
  IntVector2 gridPos;
  engine::Ref<engine::Text> text;  // coordinate label, a debugging aid
  engine::Ref<engine::GameObject> storedItemObject;
  IntVector2 storedItemSize;
  IntVector2 storedItemStartPos;  // anchor (lower left slot) of the covering block
  bool isOccupied = false;

  void Start() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  // Forgets the covering block: no object, size and anchor (0, 0), not occupied.
  void MakeFree();
};

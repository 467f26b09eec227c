// The designer's trash button: throws the held block away.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Button;
}
class InvenGridManager;
class ItemListManager;

class TrashButtonScript : public engine::Cloneable<TrashButtonScript> {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<InvenGridManager> invenManager;
  engine::Ref<ItemListManager> listManager;

  void Start() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  // A block from a list button takes its button and record out of the list with it; a block
  // lifted from the board only goes back to the pool.
  void DestroyItem();
};

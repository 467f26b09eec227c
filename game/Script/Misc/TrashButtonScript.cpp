/*
 * Start hooks a listener to the button, and each click calls Trash on the moves object found
 * through invenManager at that moment, not on one remembered from Start.
 */
#include "Script/Misc/TrashButtonScript.h"

#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemListManager.h"
#include "engine/Ui/Button.h"

void TrashButtonScript::Start() {
  engine::Ref<TrashButtonScript> self = this;
  button->onClick.AddListener([self] { self->DestroyItem(); });
}

void TrashButtonScript::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(button);
  visit(invenManager);
  visit(listManager);
}

void TrashButtonScript::DestroyItem() { invenManager->moves->Trash(); }

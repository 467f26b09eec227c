/*
 * Writes the slot's column and row into its label at start, so gridPos must be set before then,
 * and resets the slot's block data.
 */
#include "Script/InventoryGrid/SlotScript.h"

#include <string>

#include "engine/Ui/Text.h"

void SlotScript::Start() { text->SetText(std::to_string(gridPos.x) + "," + std::to_string(gridPos.y)); }

void SlotScript::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(text);
  visit(storedItemObject);
}

void SlotScript::MakeFree() {
  storedItemObject = nullptr;
  storedItemSize = IntVector2::Zero();
  storedItemStartPos = IntVector2::Zero();
  isOccupied = false;
}

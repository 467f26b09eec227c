/*
 * Labels the slot with its coordinates and clears its record of the covering block; clearing
 * changes no colour, so repainting is left to the caller.
 */
#include "Script/InventoryGrid/SlotScript.h"

#include <string>

#include "engine/Ui/Text.h"

void SlotScript::Start() { text->SetText(std::to_string(gridPos.x) + "," + std::to_string(gridPos.y)); }

void SlotScript::RemapReferences(const engine::ReferenceMap& m) {
  m.Remap(text);
  m.Remap(storedItemObject);
}

void SlotScript::MakeFree() {
  storedItemObject = nullptr;
  storedItemSize = IntVector2::Zero();
  storedItemStartPos = IntVector2::Zero();
  isOccupied = false;
}

// Undo and redo from the keyboard: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, while the board
// is in reach and no text field takes the keys.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

class InvenGridManager;

class UndoShortcuts : public engine::Cloneable<UndoShortcuts> {
 public:
  engine::Ref<InvenGridManager> board;

  void Update() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;
};

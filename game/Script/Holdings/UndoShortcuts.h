// Undo and redo from the keyboard: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, except while a
// text field takes the keys.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

class BlockMoves;

class UndoShortcuts : public engine::Cloneable<UndoShortcuts> {
 public:
  engine::Ref<BlockMoves> moves;

  void Update() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;
};

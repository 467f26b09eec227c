// Shows each slot's coordinates on the board: a help for level designers, so it sits on the
// designer's panel and starts only with it.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

class InvenGridManager;

class SlotLabels : public engine::Cloneable<SlotLabels> {
 public:
  engine::Ref<InvenGridManager> board;

  void Start() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override { visit(board); }
};

#include "Script/InventoryGrid/SlotHighlight.h"

#include "engine/GameObject.h"
#include "engine/Ui/Image.h"

void SlotHighlight::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(art);
  visit(mark);
}

void SlotHighlight::Paint(Color32 color) {
  art->SetColor(color.ToColor());
  const engine::Sprite* shape = color == SlotColorHighlights::Green    ? &fitMark
                                : color == SlotColorHighlights::Yellow ? &swapMark
                                : color == SlotColorHighlights::Red    ? &noFitMark
                                                                       : nullptr;
  if (shape) mark->SetSprite(*shape);
  mark->gameObject().SetActive(shape != nullptr);
}

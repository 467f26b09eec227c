/*
 * Tints a slot's art and, for green, yellow and red, switches on a mark above it. The shape is
 * chosen from the colour passed in, not from the one Shown returns, so high contrast changes the
 * tint and the sprite set but never which of the three meanings is shown.
 */
#include "Script/InventoryGrid/SlotHighlight.h"

#include "Script/Feel/ComfortSettings.h"
#include "engine/GameObject.h"
#include "engine/Ui/Image.h"

void SlotHighlight::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(art);
  visit(mark);
}

Color32 SlotHighlight::Shown(Color32 color, bool highContrast) {
  if (!highContrast) return color;
  if (color == SlotColorHighlights::Green) return {22, 150, 70, 255};
  if (color == SlotColorHighlights::Yellow) return {240, 180, 0, 255};
  if (color == SlotColorHighlights::Red) return {210, 30, 40, 255};
  return color;
}

void SlotHighlight::Paint(Color32 color) {
  const bool strong = kStoredHighContrast.Read() == 1;
  art->SetColor(Shown(color, strong).ToColor());
  const engine::Sprite* shape = color == SlotColorHighlights::Green    ? (strong ? &fitMarkStrong : &fitMark)
                                : color == SlotColorHighlights::Yellow ? (strong ? &swapMarkStrong : &swapMark)
                                : color == SlotColorHighlights::Red    ? (strong ? &noFitMarkStrong : &noFitMark)
                                                                       : nullptr;
  if (shape) mark->SetSprite(*shape);
  // For the resting colours the mark keeps its last sprite, hidden with its object.
  mark->gameObject().SetActive(shape != nullptr);
}

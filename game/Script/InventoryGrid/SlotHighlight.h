// How a slot shows the board's paint. The slot's art takes the colour; the three colours of a
// held block's test also bring a mark of their own shape, drawn above the held block so its
// picture never hides them: a ring with a check where the block fits, hatching over the block it
// would displace, a dashed ring with a cross where it cannot go. Shapes read without colour.
// With high-contrast marks on, the three colours are deeper and the marks black and white.
#pragma once

#include "Script/InventoryGrid/SlotColorHighlights.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {
class Image;
}

class SlotHighlight : public engine::Cloneable<SlotHighlight> {
 public:
  // Above the held block, which the tutorial lifts to its own order 11.
  static constexpr int kMarkSortingOrder = 12;

  engine::Ref<engine::Image> art;
  engine::Ref<engine::Image> mark;  // its object is shown only while a mark applies
  engine::Sprite fitMark, swapMark, noFitMark;
  engine::Sprite fitMarkStrong, swapMarkStrong, noFitMarkStrong;  // high contrast

  // The colour a slot shows for `color`, as the player's contrast setting asks.
  static Color32 Shown(Color32 color, bool highContrast);

  void VisitReferences(engine::ReferenceVisitor& visit) override;

  void Paint(Color32 color);
};

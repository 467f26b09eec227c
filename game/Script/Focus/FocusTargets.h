// What the keyboard's focus can reach this frame: what a pointer could press now, each tested
// where a pointer would press it. A screen laid over the play covers the list and the board, so
// the focus then moves over that screen's buttons only; the tutorial lifts what its step needs
// above its dim layer, and the focus reaches exactly that.
#pragma once

#include <vector>

#include "Script/Misc/IntVector2.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ui/DrawOrder.h"

namespace engine {
class Scene;
class Selectable;
}  // namespace engine
class InvenGridManager;
class ItemButtonScript;
class ItemListManager;

class FocusTargets {
 public:
  void Gather(const engine::Scene& scene, const InvenGridManager& board, const ItemListManager& list);

  // The list's buttons, top to bottom; those scrolled out of view count while the list shows.
  std::vector<engine::Ref<ItemButtonScript>> listButtons;
  std::vector<IntVector2> slots;
  // The buttons and toggles of the screens, the list's own buttons left out.
  std::vector<engine::Ref<engine::Selectable>> controls;

  bool Reaches(IntVector2 slot) const;

 private:
  // Whether a press at `point` would land on `object` or something inside it.
  bool Hits(engine::Vector2 point, const engine::GameObject& object) const;
  void GatherList(const ItemListManager& list);
  void GatherSlots(const InvenGridManager& board);
  void GatherControls();

  engine::DrawOrder order_;
};

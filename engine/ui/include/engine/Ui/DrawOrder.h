// The UI in the order it is drawn: every active graphic with its clip rect (scroll viewports)
// and group alpha, order-0 content in hierarchy order and sorting layers placed by their order.
// Hit-testing walks the same list from the top down. Built again each frame into reused storage.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;
class Graphic;
class Scene;
class Selectable;

struct DrawNode {
  Graphic* graphic = nullptr;
  Rect clip;
  bool clipped = false;
  float alpha = 1;          // product of the CanvasGroup alphas above
  bool blocksRaycasts = true;  // false under a group that lets the pointer through
};

struct SelectableNode {
  Selectable* selectable = nullptr;
  bool groupsAllowInteraction = true;
};

class DrawOrder {
 public:
  void Build(const Scene& scene);
  const std::vector<DrawNode>& nodes() const { return nodes_; }
  const std::vector<SelectableNode>& selectables() const { return selectables_; }
  // The topmost raycast target whose (clipped) rect contains `screen`, or nullptr.
  GameObject* Raycast(Vector2 screen) const;

 private:
  struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;
    const GameObject* viewport = nullptr;  // clips once the walk reaches it
  };
  struct Layer {
    const GameObject* root;
    int order;
    Inherited state;
  };

  void Walk(const GameObject& object, Inherited state, bool layerRoot);
  void DrainLayers();

  std::vector<DrawNode> nodes_;
  std::vector<SelectableNode> selectables_;
  std::vector<Layer> layers_;
};

}  // namespace engine

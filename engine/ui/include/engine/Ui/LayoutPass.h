// Brings the UI's geometry up to date: root canvases fit the screen, content size fitters and
// layout groups size and place their children top-down, scroll views clamp their content.
// Setting only what changed, a settled layout asks for no redraw.
#pragma once

#include "engine/Math.h"

namespace engine {

class GameObject;
class Scene;

class LayoutPass {
 public:
  static void Run(const Scene& scene, Vector2 screenSize, float pixelDensity = 1);

 private:
  static void Visit(GameObject& object);
};

}  // namespace engine

// The sizes an object asks for along one axis, from its LayoutElement, its layout group or its
// text, and which children take part in a layout.
#pragma once

namespace engine {

class GameObject;

enum class Axis { Horizontal = 0, Vertical = 1 };

struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};

class LayoutUtility {
 public:
  // Values set on a LayoutElement win over those of the object's content.
  static LayoutSizes GetSizes(const GameObject& object, Axis axis);
  static float GetPreferredWidth(const GameObject& object) { return GetSizes(object, Axis::Horizontal).preferred; }
  static float GetPreferredHeight(const GameObject& object) { return GetSizes(object, Axis::Vertical).preferred; }
  // Active and not ignoring layout.
  static bool IsLayoutChild(const GameObject& object);
};

}  // namespace engine

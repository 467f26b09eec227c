// Placement of an object in its parent's rectangle: anchors, pivot, anchored position, size
// delta and local scale. World units are screen pixels, origin lower left, y up.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RectTransform final : public Cloneable<RectTransform> {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector3 localScale() const { return localScale_; }

  void SetAnchors(Vector2 min, Vector2 max);
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  // Changing the pivot keeps the anchored position, so the rectangle moves around the pivot.
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetLocalScale(Vector3 v);
  // Sets the rectangle's width or height keeping its anchors (the size delta absorbs it).
  void SetWidth(float width);
  void SetHeight(float height);
  void SetSize(Vector2 size);

  // Size of the rectangle in local units: the parent's size times the anchor spread plus the
  // size delta.
  Vector2 size() const;
  // The rectangle in local units, relative to the pivot.
  Rect rect() const;

  // Position of the pivot relative to the parent's pivot, in the parent's units.
  Vector3 localPosition() const;
  void SetLocalPosition(Vector3 p);

  // Position of the pivot in world units (screen pixels), and the scale down the tree.
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Vector3 lossyScale() const;

  // The rectangle in world units.
  Rect worldRect() const;

 private:
  Vector2 ParentAnchorReference() const;
  Vector2 ParentSize() const;
  const RectTransform* Parent() const;

  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0, 0}, sizeDelta_{100, 100};
  float localZ_ = 0;
  Vector3 localScale_{1, 1, 1};
};

}  // namespace engine

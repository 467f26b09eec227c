/*
 * Works out a UI rectangle's size, position and scale on demand from its anchors, pivot, size
 * delta and parent. No derived value is stored: the getters walk up the parent chain at each call,
 * so a change in an ancestor shows at the next read. Setters given a size or position convert it
 * into the stored size delta or anchored position against the parent as it is at that moment, then
 * mark the scene dirty.
 */
#include "engine/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {
namespace {
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
// Under a parent scaled to 0 on an axis, SetPosition thus stores local 0 there instead of infinity
// or NaN.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

const RectTransform* RectTransform::Parent() const {
  GameObject* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
  const RectTransform* p = Parent();
  return p ? p->size() : Vector2{0, 0};
}

// Where the anchored position is measured from, relative to the parent's pivot.
Vector2 RectTransform::ParentAnchorReference() const {
  const RectTransform* p = Parent();
  if (!p) return {0, 0};
  Vector2 ps = p->size();
  Vector2 a = Lerp(anchorMin_, anchorMax_, pivot_);
  // With a parent 200 wide, its pivot at 0.5 and both anchors at 1, x is 200 * (1 - 0.5) = 100,
  // the parent's right edge.
  return {ps.x * (a.x - p->pivot_.x), ps.y * (a.y - p->pivot_.y)};
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Scene::MarkDirty();
}
void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }
void RectTransform::SetPivot(Vector2 v) {
  pivot_ = v;
  Scene::MarkDirty();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  anchoredPosition_ = v;
  Scene::MarkDirty();
}
void RectTransform::SetSizeDelta(Vector2 v) {
  sizeDelta_ = v;
  Scene::MarkDirty();
}
void RectTransform::SetLocalScale(Vector3 v) {
  localScale_ = v;
  Scene::MarkDirty();
}

void RectTransform::SetWidth(float width) {
  // Inverts size(): a 200-wide parent with anchors 0.25 and 0.75 supplies 100, so a width of 120
  // stores a delta of 20.
  SetSizeDelta({width - ParentSize().x * (anchorMax_.x - anchorMin_.x), sizeDelta_.y});
}
void RectTransform::SetHeight(float height) {
  SetSizeDelta({sizeDelta_.x, height - ParentSize().y * (anchorMax_.y - anchorMin_.y)});
}
void RectTransform::SetSize(Vector2 s) {
  Vector2 ps = ParentSize();
  SetSizeDelta({s.x - ps.x * (anchorMax_.x - anchorMin_.x), s.y - ps.y * (anchorMax_.y - anchorMin_.y)});
}

Vector2 RectTransform::size() const {
  Vector2 ps = ParentSize();
  return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
  Vector2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vector3 RectTransform::localPosition() const {
  Vector2 p = ParentAnchorReference() + anchoredPosition_;
  return {p.x, p.y, localZ_};
}

void RectTransform::SetLocalPosition(Vector3 p) {
  // Only the offset from the anchors is kept, so a later change of anchors, pivot or parent size
  // moves the local position.
  anchoredPosition_ = Vector2{p.x, p.y} - ParentAnchorReference();
  localZ_ = p.z;
  Scene::MarkDirty();
}

Vector3 RectTransform::position() const {
  const RectTransform* p = Parent();
  Vector3 local = localPosition();
  if (!p) return local;
  Vector3 pp = p->position(), ps = p->lossyScale();
  return {pp.x + ps.x * local.x, pp.y + ps.y * local.y, pp.z + ps.z * local.z};
}

void RectTransform::SetPosition(Vector3 world) {
  const RectTransform* p = Parent();
  if (!p) {
    SetLocalPosition(world);
    return;
  }
  Vector3 pp = p->position(), ps = p->lossyScale();
  // Inverts position(): with the parent at 10 and scale 2, world 30 becomes local 10.
  SetLocalPosition({SafeDiv(world.x - pp.x, ps.x), SafeDiv(world.y - pp.y, ps.y), SafeDiv(world.z - pp.z, ps.z)});
}

Vector3 RectTransform::lossyScale() const {
  const RectTransform* p = Parent();
  if (!p) return localScale_;
  Vector3 ps = p->lossyScale();
  return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

Rect RectTransform::worldRect() const {
  Vector3 pos = position(), scale = lossyScale();
  Vector2 s = size();
  float w = s.x * scale.x, h = s.y * scale.y;
  // The position is where the pivot lies, so the corner is found by stepping back by the pivot's
  // share of the scaled size.
  return {pos.x - pivot_.x * w, pos.y - pivot_.y * h, w, h};
}

}  // namespace engine

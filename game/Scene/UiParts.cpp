/*
 * Creates the basic interface objects: a child positioned from a Placement, and image or text
 * components with shared defaults. Callers may override those defaults afterwards through the
 * returned reference.
 */
#include "Scene/UiParts.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace {

constexpr engine::Color kLabelColor{0.2f, 0.22f, 0.28f, 1};
constexpr float kMinShrunkFontSize = 14;

}  // namespace

engine::GameObject& AddPlacedChild(engine::GameObject& parent, std::string name, const Placement& placement) {
  engine::GameObject& child = *parent.AddChild(std::move(name));
  engine::RectTransform& rect = child.transform();
  rect.SetAnchors(placement.anchorMin, placement.anchorMax);
  rect.SetPivot(placement.pivot);
  rect.SetSizeDelta(placement.sizeDelta);
  rect.SetAnchoredPosition(placement.anchoredPosition);
  return child;
}

engine::GameObject& AddFilledChild(engine::GameObject& parent, std::string name, float inset) {
  // The inset counts twice because the size loses it on both sides; around a central pivot, 10
  // gives -20 and leaves 10 at each edge.
  return AddPlacedChild(parent, std::move(name), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}});
}

engine::Image& AddImage(engine::GameObject& object, std::string_view spritePath, engine::Color color) {
  auto& image = *object.AddComponent<engine::Image>();
  // An empty path skips loading and the warning, leaving an image without a sprite that shows just
  // its colour.
  if (!spritePath.empty()) {
    engine::Sprite sprite = engine::Resources::LoadSprite(spritePath);
    // Missing art is not fatal: the image is still created and returned, with a null sprite.
    if (!sprite) engine::Log::Warning("Interface art not found: " + std::string(spritePath));
    // The borders have to be read before the sprite is moved into the image below.
    if (sprite && (sprite->borderLeft > 0 || sprite->borderTop > 0)) image.type = engine::ImageType::Sliced;
    image.SetSprite(std::move(sprite));
  }
  image.SetColor(color);
  return image;
}

engine::Text& AddText(engine::GameObject& object, std::string text, float fontSize, engine::TextAlignX alignX) {
  auto& label = *object.AddComponent<engine::Text>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  label.SetAlignment(alignX, engine::TextAlignY::Middle);
  label.SetColor(kLabelColor);
  // Default lower limit for shrinking; a caller that needs larger text sets its own afterwards.
  label.SetAutoShrink(true, kMinShrunkFontSize);
  label.raycastTarget = false;
  return label;
}

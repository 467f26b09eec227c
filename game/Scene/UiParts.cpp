/*
 * Builds interface objects in code by adding children and components to a given parent.
 * AddPlacedChild does the placing for the other builders: AddFilledChild calls it with stretched
 * anchors, and AddScrollingColumn uses both to nest a viewport and a column. AddImage and AddText
 * place nothing; they add a component to an object that already has its rectangle.
 */
#include "Scene/UiParts.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/VerticalLayoutGroup.h"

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
  // With anchors on opposite corners sizeDelta is added to the parent's size, so the inset counts
  // twice per axis: inset 10 in a parent 300 wide gives -20 and a child 280 wide, with 10 left on
  // either side.
  return AddPlacedChild(parent, std::move(name), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}});
}

engine::Image& AddImage(engine::GameObject& object, std::string_view spritePath, engine::Color color) {
  auto& image = *object.AddComponent<engine::Image>();
  if (!spritePath.empty()) {
    engine::Sprite sprite = engine::Resources::LoadSprite(spritePath);
    if (!sprite) engine::Log::Warning("Interface art not found: " + std::string(spritePath));
    if (sprite && (sprite->borderLeft > 0 || sprite->borderTop > 0)) image.type = engine::ImageType::Sliced;
    image.SetSprite(std::move(sprite));
  }
  image.SetColor(color);
  return image;
}

engine::GameObject& AddScrollingColumn(engine::GameObject& view, std::string columnName, float spacing) {
  auto& scroll = *view.AddComponent<engine::ScrollRect>();
  scroll.vertical = true;
  scroll.horizontal = false;
  engine::GameObject& viewport = AddFilledChild(view, "Viewport");
  AddImage(viewport, "", engine::Color::Clear());
  scroll.viewport = &viewport.transform();

  // Anchors and pivot lie on the viewport's top edge, so when the fitter sets the height the
  // column grows downwards and its first child stays at the top.
  engine::GameObject& column =
      AddPlacedChild(viewport, std::move(columnName), {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
  auto& layout = *column.AddComponent<engine::VerticalLayoutGroup>();
  layout.spacing = spacing;
  layout.childControlWidth = true;
  layout.childControlHeight = true;
  layout.childForceExpandWidth = true;
  layout.childForceExpandHeight = false;
  // The layout works out the height its children need and the fitter applies it: three children 40
  // high with spacing 10 make a column 140 high.
  column.AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = &column.transform();
  return column;
}

engine::Text& AddText(engine::GameObject& object, std::string text, float fontSize, engine::TextAlignX alignX) {
  auto& label = *object.AddComponent<engine::Text>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  label.SetAlignment(alignX, engine::TextAlignY::Middle);
  label.SetColor(kLabelColor);
  label.SetAutoShrink(true, kMinShrunkFontSize);
  label.raycastTarget = false;
  return label;
}

/*
 * Assembles the pieces that screen templates share: placements, the dimmed modal root, cards,
 * text, pictures, buttons and compact-screen variants. Larger pieces are composed from smaller
 * ones, so a button's caption passes through AddCaption and AddLabel and gets the same ink and
 * shrinking as other text. The compact helpers keep their state in a CompactForm on the object,
 * which makes their order matter: build and place an object first, then set its compact placement,
 * then shift the screen.
 */
#include "Scene/ScreenParts.h"

#include <algorithm>

#include "Script/Focus/DefaultFocus.h"
#include "Script/UI/CompactForm.h"
#include "Script/UI/LocalizedCaption.h"
#include "Script/UI/ScreenCover.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace {

constexpr float kButtonPadding = 16;
constexpr float kIconGap = 12;
constexpr float kMaxIconSize = 64;
// A stacked button gives its caption this share of its height, the icon the rest: both grow
// with the button (a phone's toolbar cells are taller than the desktop column's buttons).
constexpr float kStackedCaptionShare = 0.5f;
constexpr float kStackedEdge = 5;  // between the group and the button's top and bottom edges

}  // namespace

Placement Centered(engine::Vector2 size, engine::Vector2 offset) {
  return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, size};
}

Placement Pinned(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset) {
  // One point serves as both anchors and pivot, so the object lies flush with that edge at offset
  // zero. Insets point inward: at anchor x = 1, an offset of -20 leaves 20 units at the right.
  return {anchor, anchor, anchor, offset, size};
}

std::unique_ptr<engine::GameObject> MakeModalScreenRoot(std::string name) {
  auto root = std::make_unique<engine::GameObject>(std::move(name));
  engine::RectTransform& rect = root->transform();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  // The dim reaches past the canvas into the letterbox bands.
  engine::GameObject& backdrop = *root->AddChild("Backdrop");
  AddImage(backdrop, "", ScreenStyle::kBackdrop);
  // ShiftWhenCompact also recognises the dim by this component.
  backdrop.AddComponent<ScreenCover>();
  return root;
}

engine::GameObject& AddCard(engine::GameObject& parent, std::string name, const Placement& placement) {
  engine::GameObject& card = AddPlacedChild(parent, std::move(name), placement);
  AddImage(card, "Image/ui/panel");
  return card;
}

engine::Text& AddLabel(engine::GameObject& object, float fontSize, engine::TextAlignX alignX) {
  engine::Text& label = AddText(object, "", fontSize, alignX);
  label.SetColor(ScreenStyle::kInk);
  // A font already below the minimum becomes its own floor: size 16 gives 16, size 40 gives 20.
  label.SetAutoShrink(true, std::min(fontSize, ScreenStyle::kMinTextSize));
  return label;
}

engine::Text& AddCaption(engine::GameObject& object, std::string key, float fontSize, engine::TextAlignX alignX) {
  engine::Text& label = AddLabel(object, fontSize, alignX);
  object.AddComponent<LocalizedCaption>()->key = std::move(key);
  return label;
}

engine::Image& AddPicture(engine::GameObject& parent, std::string name, std::string_view spritePath,
                          const Placement& placement) {
  engine::Image& image = AddImage(AddPlacedChild(parent, std::move(name), placement), spritePath);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

void PlaceWhenCompact(engine::GameObject& object, const Placement& placement, float scale) {
  auto* form = object.GetComponent<CompactForm>();
  if (!form) {
    // The regular form is captured only on the first call, so the object must already have its
    // regular placement. Later calls replace just the compact form.
    form = object.AddComponent<CompactForm>();
    form->regular = CompactForm::Current(object.transform());
  }
  form->compact = {placement.anchorMin, placement.anchorMax, placement.pivot, placement.anchoredPosition,
                   placement.sizeDelta, scale};
}

void ScaleWhenCompact(engine::GameObject& object, float scale) {
  const engine::RectTransform& rect = object.transform();
  // The placement is read from the transform, not from an existing compact form, so calling this
  // after PlaceWhenCompact discards the compact placement set there.
  PlaceWhenCompact(object, {rect.anchorMin(), rect.anchorMax(), rect.pivot(), rect.anchoredPosition(), rect.sizeDelta()},
                   scale);
}

void ShiftWhenCompact(engine::GameObject& screen, engine::Vector2 offset) {
  for (int i = 0; i < screen.childCount(); ++i) {
    engine::GameObject& child = *screen.GetChild(i);
    if (child.GetComponent<ScreenCover>()) continue;  // the dim still covers the whole screen
    // A child without a form gets one equal to its present placement, so that only the offset sets
    // the two apart.
    if (!child.GetComponent<CompactForm>()) ScaleWhenCompact(child, 1);
    CompactForm::Form& form = child.GetComponent<CompactForm>()->compact;
    // The offset adds to what is stored. Children added later are not moved, a second call shifts
    // again, and a later PlaceWhenCompact overwrites the shift.
    form.anchoredPosition = form.anchoredPosition + offset;
  }
}

engine::Button& AddButton(engine::GameObject& parent, std::string name, const Placement& placement,
                          const ButtonLook& look) {
  engine::GameObject& object = AddPlacedChild(parent, std::move(name), placement);
  // Round wins over primary for the art, though a primary button still gets its focus component
  // and caption colour.
  const char* art = look.round ? "Image/ui/button_round" : look.primary ? "Image/ui/button_primary" : "Image/ui/button";
  engine::Image& background = AddImage(object, art);
  if (look.round) background.preserveAspect = true;
  auto& button = *object.AddComponent<engine::Button>();
  button.targetGraphic = &background;
  if (look.primary) object.AddComponent<DefaultFocus>();

  // Icons that are not stacked take their size from this height once, at build time, so the
  // vertical anchors should coincide; stacked parts use anchors and follow the button.
  const engine::Vector2 size = placement.sizeDelta;
  const bool hasCaption = !look.captionKey.empty();
  const bool stacked = look.stacked && hasCaption && !look.icon.empty();
  // The caption fills the button within its padding, right of an icon beside it.
  float captionLeft = kButtonPadding;
  Placement captionPlace;
  if (!look.icon.empty()) {
    if (!hasCaption) {
      // With no caption to share the space, the icon is a fifth larger: a height of 104 gives
      // min(64, 72) * 1.2 = 76.8.
      const float iconSize = std::min(kMaxIconSize, size.y - 2 * kButtonPadding) * 1.2f;
      AddPicture(object, "Icon", look.icon, Centered({iconSize, iconSize}));
    } else if (stacked) {
      // The icon over the upper part, kept square within it, the caption's font shrunk to the
      // lower part where it must.
      const engine::Vector2 insets{-2 * kButtonPadding, -kStackedEdge};
      // Shrinking by the edge and shifting by half of it leaves the whole gap on the outer side.
      // At height 104 the icon area spans 52 to 99 and the caption 5 to 52.
      AddPicture(object, "Icon", look.icon, {{0, kStackedCaptionShare}, {1, 1}, {0.5f, 0.5f}, {0, -kStackedEdge / 2}, insets});
      captionPlace = {{0, 0}, {1, kStackedCaptionShare}, {0.5f, 0.5f}, {0, kStackedEdge / 2}, insets};
    } else {
      const float iconSize = std::min(kMaxIconSize, size.y - 2 * kButtonPadding);
      AddPicture(object, "Icon", look.icon, Pinned({0, 0.5f}, {iconSize, iconSize}, {kButtonPadding + 4, 0}));
      // For a button 104 high this is 16 + 4 + 64 + 12 = 96.
      captionLeft = kButtonPadding + 4 + iconSize + kIconGap;
    }
  }
  if (!stacked) {
    // The pivot is the lower left corner, so the offset is the left and bottom margin; the size
    // also takes off 16 at the right and 8 at the top.
    captionPlace = {{0, 0}, {1, 1}, {0, 0}, {captionLeft, kButtonPadding / 2}, {-captionLeft - kButtonPadding, -kButtonPadding}};
  }
  if (hasCaption) {
    engine::GameObject& caption = AddPlacedChild(object, "Text", captionPlace);
    engine::Text& label = AddCaption(caption, std::string(look.captionKey), ScreenStyle::kButtonTextSize);
    label.SetBold(true);
    if (look.primary) label.SetColor(ScreenStyle::kInkOnPrimary);
  }
  return button;
}

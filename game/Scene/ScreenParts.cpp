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
constexpr float kMaxStackedIconSize = 96;

}  // namespace

Placement Centered(engine::Vector2 size, engine::Vector2 offset) {
  return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, size};
}

Placement Pinned(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset) {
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
    form = object.AddComponent<CompactForm>();
    form->regular = CompactForm::Current(object.transform());
  }
  form->compact = {placement.anchorMin, placement.anchorMax, placement.pivot, placement.anchoredPosition,
                   placement.sizeDelta, scale};
}

void ScaleWhenCompact(engine::GameObject& object, float scale) {
  const engine::RectTransform& rect = object.transform();
  PlaceWhenCompact(object, {rect.anchorMin(), rect.anchorMax(), rect.pivot(), rect.anchoredPosition(), rect.sizeDelta()},
                   scale);
}

engine::Button& AddButton(engine::GameObject& parent, std::string name, const Placement& placement,
                          const ButtonLook& look) {
  engine::GameObject& object = AddPlacedChild(parent, std::move(name), placement);
  const char* art = look.round ? "Image/ui/button_round" : look.primary ? "Image/ui/button_primary" : "Image/ui/button";
  engine::Image& background = AddImage(object, art);
  if (look.round) background.preserveAspect = true;
  auto& button = *object.AddComponent<engine::Button>();
  button.targetGraphic = &background;
  if (look.primary) object.AddComponent<DefaultFocus>();

  const engine::Vector2 size = placement.sizeDelta;
  const bool hasCaption = !look.captionKey.empty();
  const bool stacked = look.stacked && hasCaption && !look.icon.empty();
  const float captionHeight = ScreenStyle::kButtonTextSize * 1.3f;
  // Caption rectangle as insets from the button's edges.
  float left = kButtonPadding, right = kButtonPadding, bottom = kButtonPadding / 2, top = kButtonPadding / 2;
  if (!look.icon.empty()) {
    if (!hasCaption) {
      const float iconSize = std::min(kMaxIconSize, size.y - 2 * kButtonPadding) * 1.2f;
      AddPicture(object, "Icon", look.icon, Centered({iconSize, iconSize}));
    } else if (stacked) {
      // Icon and caption as one group, centred top to bottom.
      const float iconSize = std::min(kMaxStackedIconSize, size.y - captionHeight - bottom - 2 * kIconGap);
      const float margin = (size.y - iconSize - 4 - captionHeight) / 2;
      AddPicture(object, "Icon", look.icon, Pinned({0.5f, 1}, {iconSize, iconSize}, {0, -margin}));
      bottom = margin;
      top = size.y - margin - captionHeight;
    } else {
      const float iconSize = std::min(kMaxIconSize, size.y - 2 * kButtonPadding);
      AddPicture(object, "Icon", look.icon, Pinned({0, 0.5f}, {iconSize, iconSize}, {kButtonPadding + 4, 0}));
      left = kButtonPadding + 4 + iconSize + kIconGap;
    }
  }
  if (hasCaption) {
    engine::GameObject& caption =
        AddPlacedChild(object, "Text", {{0, 0}, {1, 1}, {0, 0}, {left, bottom}, {-left - right, -bottom - top}});
    engine::Text& label = AddCaption(caption, std::string(look.captionKey), ScreenStyle::kButtonTextSize);
    label.SetBold(true);
    if (look.primary) label.SetColor(ScreenStyle::kInkOnPrimary);
  }
  return button;
}

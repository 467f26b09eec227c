// "UI/SettingUI": a card with the music and full screen switches and a close button.
#include "Scene/ScreenParts.h"
#include "Scene/ScreenTemplates.h"
#include "Script/UI/SettingUI.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"

namespace {

constexpr engine::Vector2 kCardSize{860, 600};
constexpr engine::Vector2 kRowSize{700, 120};
constexpr engine::Vector2 kSwitchSize{176, 88};

// A row with an icon, a caption and an on/off switch named `toggleName`.
void AddSwitchRow(engine::GameObject& root, const char* name, const char* icon, const char* key, const char* toggleName,
                  float centerY) {
  engine::GameObject& row = AddPlacedChild(root, name, Centered(kRowSize, {0, centerY}));
  AddImage(row, "Image/ui/field");
  AddPicture(row, "Icon", icon, Pinned({0, 0.5f}, {64, 64}, {24, 0}));
  AddCaption(AddPlacedChild(row, "Text", {{0, 0}, {1, 1}, {0, 0}, {108, 8}, {-108 - 220, -16}}), key,
             ScreenStyle::kButtonTextSize, engine::TextAlignX::Left);

  engine::GameObject& switchObject = AddPlacedChild(row, toggleName, Pinned({1, 0.5f}, kSwitchSize, {-20, 0}));
  engine::Image& track = AddImage(switchObject, "Image/ui/toggle_off");
  track.preserveAspect = true;
  auto& toggle = *switchObject.AddComponent<engine::Toggle>();
  toggle.targetGraphic = &track;
  engine::Image& on = AddImage(AddFilledChild(switchObject, "Checkmark"), "Image/ui/toggle_on");
  on.preserveAspect = true;
  on.raycastTarget = false;
  toggle.graphic = &on;
}

}  // namespace

std::unique_ptr<engine::GameObject> BuildSettingTemplate() {
  auto root = MakeModalScreenRoot("SettingUI");
  root->AddComponent<SettingUI>();
  constexpr float cardTop = kCardSize.y / 2;
  AddCard(*root, "Card", Centered(kCardSize));
  AddCaption(AddPlacedChild(*root, "TextHeading", Centered({kCardSize.x - 96, 90}, {0, cardTop - 85})), "Settings",
             ScreenStyle::kTitleSize)
      .SetBold(true);
  AddSwitchRow(*root, "Music", "Image/ui/music", "Music", "ToggleMusic", 90);
  AddSwitchRow(*root, "FullScreen", "Image/ui/fullscreen", "Full screen", "ToggleFullScreen", -50);
  AddButton(*root, "ButtonClose", Centered({340, ScreenStyle::kButtonHeight}, {0, -cardTop + 48 + ScreenStyle::kButtonHeight / 2}),
            {.captionKey = "Close", .primary = true});
  // On a phone the whole screen grows until its smallest control takes a finger.
  ScaleWhenCompact(*root, CompactScaleFor(kSwitchSize.y));
  return root;
}

// "UI/SettingUI": a card with a scrolling column of settings — sound, comfort and full screen —
// each a row with an icon, a caption and a switch or a volume slider, the tutorial's replay,
// and a close button.
#include "Scene/ScreenParts.h"
#include "Scene/ScreenTemplates.h"
#include "Script/Feel/ComfortSettings.h"
#include "Script/UI/SettingUI.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"

namespace {

constexpr engine::Vector2 kCardSize{900, 940};
constexpr float kListWidth = 800;
constexpr float kRowHeight = 112;
constexpr float kRowSpacing = 12;
constexpr engine::Vector2 kSwitchSize{176, 88};
constexpr engine::Vector2 kCompactCardSize{kCardSize.x, 660};
constexpr float kCompactShift = 20;  // right on a phone, clear of the star panel in the top left corner
constexpr engine::Vector2 kSliderSize{300, 88};
constexpr float kKnobSize = 60;
constexpr float kTrackHeight = 16;
constexpr engine::Color kSliderFill = engine::Color::FromBytes(0x3F, 0xA6, 0x9E);

// A row of the settings list: its field, icon and caption; the caption leaves `controlWidth`
// at the right for the row's control.
engine::GameObject& AddRow(engine::GameObject& list, const char* name, const char* icon, const char* key,
                           float controlWidth) {
  engine::GameObject& row = AddPlacedChild(list, name, Centered({kListWidth, kRowHeight}));
  row.AddComponent<engine::LayoutElement>()->SetPreferredHeight(kRowHeight);
  AddImage(row, "Image/ui/field");
  AddPicture(row, "Icon", icon, Pinned({0, 0.5f}, {64, 64}, {24, 0}));
  AddCaption(AddPlacedChild(row, "Text", {{0, 0}, {1, 1}, {0, 0}, {108, 8}, {-108 - controlWidth - 44, -16}}), key,
             ScreenStyle::kButtonTextSize, engine::TextAlignX::Left);
  return row;
}

// A row with an on/off switch named `toggleName`.
void AddSwitchRow(engine::GameObject& list, const char* name, const char* icon, const char* key, const char* toggleName) {
  engine::GameObject& row = AddRow(list, name, icon, key, kSwitchSize.x);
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

// A row with a volume slider named `sliderName`, in whole steps from silent to full.
void AddVolumeRow(engine::GameObject& list, const char* name, const char* icon, const char* key, const char* sliderName,
                  float steps) {
  engine::GameObject& row = AddRow(list, name, icon, key, kSliderSize.x);
  engine::GameObject& object = AddPlacedChild(row, sliderName, Pinned({1, 0.5f}, kSliderSize, {-20, 0}));
  AddImage(object, "", engine::Color::Clear());  // a press anywhere along it moves the knob
  auto& slider = *object.AddComponent<engine::Slider>();
  // The track is inset by half a knob, so the knob's centre reaches both ends.
  const Placement track{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-kKnobSize, kTrackHeight}};
  AddImage(AddPlacedChild(object, "Background", track), "Image/ui/slider_track").raycastTarget = false;
  engine::GameObject& fill = AddPlacedChild(AddPlacedChild(object, "Fill Area", track), "Fill",
                                            {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
  AddImage(fill, "", kSliderFill).raycastTarget = false;
  slider.fillRect = &fill.transform();
  engine::GameObject& handleArea =
      AddPlacedChild(object, "Handle Slide Area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-kKnobSize, 0}});
  engine::GameObject& handle =
      AddPlacedChild(handleArea, "Handle", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kKnobSize, kKnobSize}});
  engine::Image& knob = AddImage(handle, "Image/ui/slider_knob");
  knob.raycastTarget = false;
  slider.targetGraphic = &knob;
  slider.handleRect = &handle.transform();
  slider.SetMinValue(0);
  slider.SetMaxValue(steps);
  slider.SetWholeNumbers(true);
}

// The scrolling column between the heading and the close button.
engine::GameObject& AddSettingsList(engine::GameObject& root, float top, float bottom) {
  engine::GameObject& view =
      AddPlacedChild(root, "ScrollView", Centered({kListWidth, top - bottom}, {0, (top + bottom) / 2}));
  return AddScrollingColumn(view, "Content", kRowSpacing);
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
  constexpr float closeTop = -cardTop + 40 + ScreenStyle::kButtonHeight;
  engine::GameObject& list = AddSettingsList(*root, cardTop - 140, closeTop + 24);
  // On a phone the screen grows until its switches take a finger; the card is shorter so that
  // it still fits the screen, and its list scrolls through more rows.
  constexpr float compactTop = kCompactCardSize.y / 2;
  constexpr float compactCloseTop = -compactTop + 40 + ScreenStyle::kButtonHeight;
  PlaceWhenCompact(*root->FindChild("Card"), Centered(kCompactCardSize));
  PlaceWhenCompact(*root->FindChild("TextHeading"), Centered({kCardSize.x - 96, 90}, {0, compactTop - 85}));
  PlaceWhenCompact(*root->FindChild("ScrollView"),
                   Centered({kListWidth, compactTop - 140 - compactCloseTop - 24}, {0, (compactTop - 140 + compactCloseTop + 24) / 2}));
  AddSwitchRow(list, "Music", "Image/ui/music", "Music", "ToggleMusic");
  AddVolumeRow(list, "MusicVolume", "Image/ui/volume", "Music volume", "SliderMusicVolume", kVolumeSteps);
  AddSwitchRow(list, "SoundEffects", "Image/ui/effects", "Sound effects", "ToggleSoundEffects");
  AddVolumeRow(list, "EffectVolume", "Image/ui/volume", "Effect volume", "SliderEffectVolume", kVolumeSteps);
  AddSwitchRow(list, "Haptics", "Image/ui/haptics", "Vibration", "ToggleHaptics");
  AddSwitchRow(list, "ReducedMotion", "Image/ui/motion", "Reduced motion", "ToggleReducedMotion");
  AddSwitchRow(list, "LargerText", "Image/ui/textsize", "Larger text", "ToggleLargerText");
  AddSwitchRow(list, "HighContrast", "Image/ui/contrast", "High-contrast marks", "ToggleHighContrast");
  AddSwitchRow(list, "ListOnRight", "Image/ui/listside", "List on the right", "ToggleListOnRight");
  AddSwitchRow(list, "FullScreen", "Image/ui/fullscreen", "Full screen", "ToggleFullScreen");
  engine::Button& replay = AddButton(list, "ButtonReplayTutorial", Centered({kListWidth, kRowHeight}),
                                     {.icon = "Image/ui/tutorial", .captionKey = "Replay the tutorial"});
  replay.gameObject().AddComponent<engine::LayoutElement>()->SetPreferredHeight(kRowHeight);
  engine::GameObject& close =
      AddButton(*root, "ButtonClose", Centered({340, ScreenStyle::kButtonHeight}, {0, closeTop - ScreenStyle::kButtonHeight / 2}),
                {.captionKey = "Close", .primary = true})
          .gameObject();
  PlaceWhenCompact(close, Centered({340, ScreenStyle::kButtonHeight}, {0, compactCloseTop - ScreenStyle::kButtonHeight / 2}));
  ScaleWhenCompact(*root, CompactScaleFor(kSwitchSize.y));
  ShiftWhenCompact(*root, {kCompactShift, 0});
  return root;
}

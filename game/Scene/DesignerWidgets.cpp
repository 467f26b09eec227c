/*
 * Assembles each designer control from plain objects: a placed child, its images and texts, and
 * the engine component that is told which of them to drive. Fixed wording goes through
 * AddCaptionText, which leaves the text to a LocalizedCaption; text that changes at run time gets
 * a bare Text. Where the whole row should react, a transparent image lies under the visible parts,
 * and decorations on top let the pointer through. No listeners are added here; callers attach them
 * to the finished widget.
 */
#include "Scene/DesignerWidgets.h"

#include "Script/UI/LocalizedCaption.h"
#include "engine/Resources.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/InputField.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"

namespace {

// Space around a button's caption; fields and the gap beside a switch use twice as much.
constexpr float kInset = 6;
constexpr float kSwitchWidth = 64;
constexpr float kSwitchHeight = 32;
constexpr float kKnobSize = 32;
constexpr float kTrackHeight = 12;
constexpr engine::Color kPlaceholderInk{0.45f, 0.47f, 0.52f, 1};
constexpr engine::Color kSliderFill = engine::Color::FromBytes(0x3F, 0xA6, 0x9E);

// The text starts empty and the key is stored in the LocalizedCaption on the same object, so
// callers pass keys, not wording.
engine::Text& AddCaptionText(engine::GameObject& object, std::string key, engine::TextAlignX alignX) {
  engine::Text& text = AddText(object, "", DesignerStyle::kFontSize, alignX);
  object.AddComponent<LocalizedCaption>()->key = std::move(key);
  return text;
}

}  // namespace

engine::Text& AddToolCaption(engine::GameObject& parent, std::string name, const Placement& placement,
                             std::string key) {
  return AddCaptionText(AddPlacedChild(parent, std::move(name), placement), std::move(key), engine::TextAlignX::Left);
}

// Has no LocalizedCaption, so a change of language does not overwrite what the tools have written.
engine::Text& AddToolLabel(engine::GameObject& parent, std::string name, const Placement& placement) {
  return AddText(AddPlacedChild(parent, std::move(name), placement), "", DesignerStyle::kFontSize);
}

engine::Button& AddToolButton(engine::GameObject& parent, std::string name, const Placement& placement,
                              std::string captionKey) {
  engine::GameObject& object = AddPlacedChild(parent, std::move(name), placement);
  engine::Image& background = AddImage(object, "Image/ui/button");
  auto& button = *object.AddComponent<engine::Button>();
  // The background is the graphic that shows the button's state, such as pressed or disabled.
  button.targetGraphic = &background;
  AddCaptionText(AddFilledChild(object, "Text", kInset), std::move(captionKey), engine::TextAlignX::Center);
  return button;
}

engine::Toggle& AddToolToggle(engine::GameObject& parent, std::string name, const Placement& placement,
                              std::string captionKey) {
  engine::GameObject& object = AddPlacedChild(parent, std::move(name), placement);
  AddImage(object, "", engine::Color::Clear());  // the whole row catches the click
  auto& toggle = *object.AddComponent<engine::Toggle>();

  // Anchored to the middle of the row's left edge, so the switch keeps its size and stays centred
  // whatever the row's height.
  const Placement switchPlace{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {kSwitchWidth, kSwitchHeight}};
  engine::GameObject& off = AddPlacedChild(object, "Background", switchPlace);
  toggle.targetGraphic = &AddImage(off, "Image/ui/toggle_off");
  // The "on" picture is a child stretched over the "off" picture. As the toggle's graphic it is
  // shown only while the toggle is on, and then hides the one below.
  engine::GameObject& on = AddPlacedChild(off, "Checkmark", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  engine::Image& check = AddImage(on, "Image/ui/toggle_on");
  check.raycastTarget = false;
  toggle.graphic = &check;

  // The label starts after the switch and a double inset, 64 + 12 = 76, and is narrowed by the
  // same amount so that it ends at the row's right edge. In a half row of 135 units, that leaves
  // 59 for the caption.
  const float labelLeft = kSwitchWidth + kInset * 2;
  engine::GameObject& label =
      AddPlacedChild(object, "Label", {{0, 0}, {1, 1}, {0, 0.5f}, {labelLeft, 0}, {-labelLeft, 0}});
  AddCaptionText(label, std::move(captionKey), engine::TextAlignX::Left);
  return toggle;
}

engine::InputField& AddNumberField(engine::GameObject& parent, std::string name, const Placement& placement,
                                   std::string placeholderKey, int characterLimit) {
  engine::GameObject& object = AddPlacedChild(parent, std::move(name), placement);
  engine::Image& background = AddImage(object, "Image/ui/field");
  auto& field = *object.AddComponent<engine::InputField>();
  field.targetGraphic = &background;
  field.contentType = engine::InputContentType::IntegerNumber;
  field.characterLimit = characterLimit;
  // Typed text and placeholder are separate objects with the same inset. Only the placeholder
  // carries a caption key, so a new language never touches what was typed.
  field.textComponent = &AddText(AddFilledChild(object, "Text", kInset * 2), "", DesignerStyle::kFontSize);
  engine::Text& placeholder =
      AddCaptionText(AddFilledChild(object, "Placeholder", kInset * 2), std::move(placeholderKey), engine::TextAlignX::Center);
  placeholder.SetColor(kPlaceholderInk);
  field.placeholder = &placeholder;
  return field;
}

engine::Slider& AddWholeNumberSlider(engine::GameObject& parent, std::string name, const Placement& placement,
                                     float minValue, float maxValue) {
  engine::GameObject& object = AddPlacedChild(parent, std::move(name), placement);
  AddImage(object, "", engine::Color::Clear());  // presses anywhere on the row move the knob
  auto& slider = *object.AddComponent<engine::Slider>();

  // The track is inset by half a knob, so the knob's centre reaches both ends.
  const float half = kKnobSize / 2;
  // Stretched across the row but one knob narrower, half at each end. In a cell 88 wide the track
  // runs from 16 to 72, and the 32-unit knob at either end just touches the cell's edge.
  engine::GameObject& track =
      AddPlacedChild(object, "Background", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-kKnobSize, kTrackHeight}});
  AddImage(track, "Image/ui/slider_track").raycastTarget = false;
  // Same rectangle as the track, so the coloured part covers it exactly. The fill starts with no
  // width at the left edge, and the slider sizes it through fillRect.
  engine::GameObject& fillArea =
      AddPlacedChild(object, "Fill Area", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-kKnobSize, kTrackHeight}});
  engine::GameObject& fill = AddPlacedChild(fillArea, "Fill", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
  AddImage(fill, "", kSliderFill).raycastTarget = false;
  slider.fillRect = &fill.transform();

  // As wide as the track, which keeps the knob's centre at the end of the fill; only the height
  // differs, as it takes the full row.
  engine::GameObject& handleArea =
      AddPlacedChild(object, "Handle Slide Area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * half, 0}});
  engine::GameObject& handle =
      AddPlacedChild(handleArea, "Handle", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kKnobSize, kKnobSize}});
  slider.targetGraphic = &AddImage(handle, "Image/ui/slider_knob");
  slider.handleRect = &handle.transform();

  // The range is set before the slider is returned, so a value change it causes reaches no
  // listener of the caller.
  slider.SetMinValue(minValue);
  slider.SetMaxValue(maxValue);
  slider.SetWholeNumbers(true);
  return slider;
}

engine::Dropdown& AddToolDropdown(engine::GameObject& parent, std::string name, const Placement& placement) {
  engine::GameObject& object = AddPlacedChild(parent, std::move(name), placement);
  engine::Image& background = AddImage(object, "Image/ui/field");
  auto& dropdown = *object.AddComponent<engine::Dropdown>();
  dropdown.targetGraphic = &background;
  // The label is 56 narrower than the field and shifted 18 to the left, which leaves 10 units on
  // its left and 46 on its right. The arrow takes 28 of those, 10 from the edge, so long names
  // stop 8 short of it.
  engine::GameObject& caption =
      AddPlacedChild(object, "Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-18, 0}, {-56, -8}});
  dropdown.captionText = &AddText(caption, "", DesignerStyle::kFontSize, engine::TextAlignX::Left);
  engine::GameObject& arrow = AddPlacedChild(object, "Arrow", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {28, 28}});
  AddImage(arrow, "Image/ui/arrow_down").raycastTarget = false;
  // Style of the list that opens; the options themselves are for the caller to add.
  dropdown.listStyle.itemHeight = DesignerStyle::kListItemHeight;
  dropdown.listStyle.fontSize = DesignerStyle::kFontSize;
  dropdown.listStyle.panelSprite = engine::Resources::LoadSprite("Image/ui/panel");
  return dropdown;
}

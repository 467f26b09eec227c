// The compact controls of the designer panel: a desktop tool for level designers, so they are
// smaller than the players' touch targets. Captions are string-table keys, refetched when the
// language changes. Each function returns the widget it made so the panel can bind it.
#pragma once

#include <string>

#include "Scene/UiParts.h"
#include "engine/GameObject.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace DesignerStyle {
inline constexpr float kFontSize = 22;
inline constexpr float kListItemHeight = 40;
}  // namespace DesignerStyle

// A label showing the string-table entry `key`.
engine::Text& AddToolCaption(engine::GameObject& parent, std::string name, const Placement& placement,
                             std::string key);
// A label for text the tools write.
engine::Text& AddToolLabel(engine::GameObject& parent, std::string name, const Placement& placement);
engine::Button& AddToolButton(engine::GameObject& parent, std::string name, const Placement& placement,
                              std::string captionKey);
// A switch with its caption beside it; the whole row takes the click.
engine::Toggle& AddToolToggle(engine::GameObject& parent, std::string name, const Placement& placement,
                              std::string captionKey);
// A field for whole numbers, showing the entry `placeholderKey` while empty.
engine::InputField& AddNumberField(engine::GameObject& parent, std::string name, const Placement& placement,
                                   std::string placeholderKey, int characterLimit);
// A slider over whole numbers from `minValue` to `maxValue`.
engine::Slider& AddWholeNumberSlider(engine::GameObject& parent, std::string name, const Placement& placement,
                                     float minValue, float maxValue);
engine::Dropdown& AddToolDropdown(engine::GameObject& parent, std::string name, const Placement& placement);

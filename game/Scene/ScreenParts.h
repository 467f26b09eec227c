// The look shared by the screens built in code: modal screen roots, cards, localized captions
// and buttons with the interface art, all sized for touch (at least 88 units).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Scene/UiParts.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ScreenStyle {
inline constexpr engine::Color kInk = engine::Color::FromBytes(0x34, 0x3B, 0x4C);
inline constexpr engine::Color kInkOnPrimary = engine::Color::White();
inline constexpr engine::Color kBackdrop{0.06f, 0.07f, 0.1f, 0.55f};
inline constexpr float kTitleSize = 52;
inline constexpr float kButtonTextSize = 38;
inline constexpr float kBodySize = 32;
inline constexpr float kMinTextSize = 20;  // where a long translation has to shrink
inline constexpr float kButtonHeight = 104;
// The side a control needs on a compact screen (a phone): 48 CSS pixels and a little more on a
// phone 390 CSS pixels high.
inline constexpr float kCompactTouch = 140;
}  // namespace ScreenStyle

// Anchored at the parent's centre, `offset` from it.
Placement Centered(engine::Vector2 size, engine::Vector2 offset = {0, 0});
// Anchored and pivoted at a corner or edge midpoint given in 0..1 of the parent (top left is
// {0, 1}), `offset` from it.
Placement Pinned(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset = {0, 0});

// A template root over the whole UI root with a dim backdrop that takes the pointer, so what
// lies beneath waits until the screen closes.
std::unique_ptr<engine::GameObject> MakeModalScreenRoot(std::string name);
// The light rounded card that carries a screen's content.
engine::GameObject& AddCard(engine::GameObject& parent, std::string name, const Placement& placement);

// A label showing the string-table entry `key`, fetched whenever it is shown.
engine::Text& AddCaption(engine::GameObject& object, std::string key, float fontSize,
                         engine::TextAlignX alignX = engine::TextAlignX::Center);
// A label for text the game writes.
engine::Text& AddLabel(engine::GameObject& object, float fontSize, engine::TextAlignX alignX = engine::TextAlignX::Center);
// A picture that lets the pointer through.
engine::Image& AddPicture(engine::GameObject& parent, std::string name, std::string_view spritePath,
                          const Placement& placement);

// On a compact screen `object` takes `placement` at `scale`; elsewhere it keeps the placement it
// has now.
void PlaceWhenCompact(engine::GameObject& object, const Placement& placement, float scale = 1);
// On a compact screen `object` keeps its placement and grows by `scale`.
void ScaleWhenCompact(engine::GameObject& object, float scale);
// On a compact screen the children of `screen` but its backdrop move by `offset` from where they
// sit there: out of the star panel's corner, say.
void ShiftWhenCompact(engine::GameObject& screen, engine::Vector2 offset);
// The scale that brings a control `side` units across to a finger's size on a compact screen.
constexpr float CompactScaleFor(float side) { return ScreenStyle::kCompactTouch / side; }

struct ButtonLook {
  std::string_view icon = {};        // "Image/ui/…"; empty for none
  std::string_view captionKey = {};  // string-table entry; empty for an icon-only button
  bool primary = false;         // the teal call-to-action art
  bool stacked = false;         // icon above the caption rather than beside it
  bool round = false;           // the round art (icon-only buttons)
};

// A button: its art, then the children "Icon" and "Text" as the look asks.
engine::Button& AddButton(engine::GameObject& parent, std::string name, const Placement& placement,
                          const ButtonLook& look);

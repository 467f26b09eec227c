// Small building blocks for the interface built in code: a placed child, an image with the
// interface art, a label. Each returns what it made so the caller can wire it.
#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Where a child sits in its parent's rectangle.
struct Placement {
  engine::Vector2 anchorMin{0.5f, 0.5f};
  engine::Vector2 anchorMax{0.5f, 0.5f};
  engine::Vector2 pivot{0.5f, 0.5f};
  engine::Vector2 anchoredPosition{0, 0};
  engine::Vector2 sizeDelta{100, 100};
};

// A child placed by anchors: `size` for a fixed-size one, a negative inset in sizeDelta to stretch.
engine::GameObject& AddPlacedChild(engine::GameObject& parent, std::string name, const Placement& placement);
// A child stretched over the whole parent, inset by `inset` units on every side.
engine::GameObject& AddFilledChild(engine::GameObject& parent, std::string name, float inset = 0);

// An image showing the art at `spritePath` (nine-sliced when the art has borders), or a plain
// rectangle of `color` for an empty path.
engine::Image& AddImage(engine::GameObject& object, std::string_view spritePath,
                        engine::Color color = engine::Color::White());
// Makes `view` a vertical scroll view: a viewport over all of it that catches the pointer on its
// gaps too, and in it a column named `columnName` that stacks its children top down at full
// width and their own heights, `spacing` apart, and grows with them. Returns the column.
engine::GameObject& AddScrollingColumn(engine::GameObject& view, std::string columnName, float spacing = 0);
// A label that shrinks long translations to fit and lets the pointer through.
engine::Text& AddText(engine::GameObject& object, std::string text, float fontSize,
                      engine::TextAlignX alignX = engine::TextAlignX::Center);

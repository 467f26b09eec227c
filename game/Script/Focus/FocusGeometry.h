// Where the focus goes among things laid out on the screen: the nearest one in the direction of
// an arrow, the one to start on, and the order a screen reads in.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "Script/Focus/FocusCommands.h"
#include "engine/Math.h"

namespace FocusGeometry {

// The rect nearest to `from` whose centre lies in `direction` (one of the four moves), a step
// across counting twice a step along, those within 45 degrees of it first; nothing when none
// lies that way.
std::optional<size_t> Nearest(const engine::Rect& from, std::span<const engine::Rect> candidates,
                              FocusCommands::Command direction);
// The first in reading order: top row first, left to right.
std::optional<size_t> First(std::span<const engine::Rect> candidates);

}  // namespace FocusGeometry

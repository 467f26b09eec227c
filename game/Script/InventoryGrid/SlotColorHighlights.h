// The named colours the board paints its slots with.
#pragma once

#include <cstdint>

#include "engine/Math.h"

// A colour in 8-bit components, as the board's palette is written.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr engine::Color ToColor() const { return engine::Color::FromBytes(r, g, b, a); }
  constexpr bool operator==(const Color32&) const = default;
};

class SlotColorHighlights {
 public:
  static constexpr Color32 Green{127, 223, 127, 255};   // the held block fits here
  static constexpr Color32 Yellow{223, 223, 63, 255};   // the one stored block a drop would swap out
  static constexpr Color32 Red{223, 127, 127, 255};     // the held block is refused here
  static constexpr Color32 Blue{159, 159, 223, 255};    // stored block under the pointer, or just stored
  static constexpr Color32 Blue2{191, 191, 223, 255};   // occupied slot at rest
  static constexpr Color32 Gray{223, 223, 223, 255};    // free slot at rest
};

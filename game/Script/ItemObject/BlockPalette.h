// One palette for the blocks' categories and qualities, chosen in OKLCH so its steps are even
// to the eye: categories one lightness step of 0.08 apart at one chroma, so they stay apart
// by lightness alone for players who do not tell the hues apart; qualities climbing in both
// lightness and chroma from a plain grey to gold. Soft enough for the pastel interface.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/Math.h"

namespace BlockPalette {

// Categories 0 to 3 (Sea, Ember, Sun, Pearl); none for any other value.
std::optional<engine::Color> Category(int32_t categoryID);
// Qualities 0 to 3 (Broken, Normal, Magic, Rare); none for any other value.
std::optional<engine::Color> Quality(int32_t qualityInt);

// An OKLCH colour (lightness 0..1, chroma, hue in degrees) in sRGB, clipped to its gamut.
engine::Color FromOklch(float lightness, float chroma, float hueDegrees);

}  // namespace BlockPalette

/*
 * Keeps the colours as OKLCH rows and computes the sRGB value on each request. Category and
 * Quality hand their table to Entry, which checks the index and passes the row to FromOklch; that
 * ends in Encoded, once per channel.
 */
#include "Script/ItemObject/BlockPalette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace BlockPalette {
namespace {

struct Oklch {
  float lightness, chroma, hue;
};

// Sea, Ember, Sun, Pearl: lightness 0.62, 0.70, 0.86 and 0.78 (even steps), one chroma.
constexpr std::array<Oklch, 4> kCategories{{{0.62f, 0.10f, 245}, {0.70f, 0.10f, 35}, {0.86f, 0.10f, 95}, {0.78f, 0.10f, 320}}};
// Broken, Normal, Magic, Rare: lightness and chroma both in even steps.
constexpr std::array<Oklch, 4> kQualities{{{0.72f, 0.00f, 0}, {0.78f, 0.04f, 165}, {0.84f, 0.08f, 290}, {0.90f, 0.12f, 95}}};

// Clamping comes first because a colour outside the sRGB gamut gives channels below 0 or above 1.
// Then 0 stays 0, 1 stays 1 and 0.5 becomes about 0.74.
float Encoded(float linear) {
  linear = std::clamp(linear, 0.0f, 1.0f);
  return linear <= 0.0031308f ? 12.92f * linear : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

template <size_t N>
std::optional<engine::Color> Entry(const std::array<Oklch, N>& table, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= N) return std::nullopt;
  const Oklch& c = table[static_cast<size_t>(index)];
  return FromOklch(c.lightness, c.chroma, c.hue);
}

}  // namespace

engine::Color FromOklch(float lightness, float chroma, float hueDegrees) {
  const float hue = hueDegrees * std::numbers::pi_v<float> / 180;
  // Turns the polar pair into OKLab axes: chroma 0.10 at hue 35 gives a of about 0.082 and b of
  // about 0.057.
  const float a = chroma * std::cos(hue), b = chroma * std::sin(hue);
  // The cubes undo OKLab's cube root, leaving linear values for the matrix below. Each matrix row
  // sums to 1, so chroma 0 gives an exact grey: lightness 0.72 makes all three 0.373, encoded as
  // about 0.64.
  const float l = std::pow(lightness + 0.3963377774f * a + 0.2158037573f * b, 3.0f);
  const float m = std::pow(lightness - 0.1055613458f * a - 0.0638541728f * b, 3.0f);
  const float s = std::pow(lightness - 0.0894841775f * a - 1.2914855480f * b, 3.0f);
  return {Encoded(4.0767416621f * l - 3.3077115913f * m + 0.2309699292f * s),
          Encoded(-1.2684380046f * l + 2.6097574011f * m - 0.3413193965f * s),
          Encoded(-0.0041960863f * l - 0.7034186147f * m + 1.7076147010f * s), 1};
}

std::optional<engine::Color> Category(int32_t categoryID) { return Entry(kCategories, categoryID); }

std::optional<engine::Color> Quality(int32_t qualityInt) { return Entry(kQualities, qualityInt); }

}  // namespace BlockPalette

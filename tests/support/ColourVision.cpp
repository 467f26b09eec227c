/*
 * Each colour is turned from its sRGB encoding into linear light before anything is computed,
 * because weighted sums of channels are only meaningful there. The simulated views encode their
 * result back to sRGB, while luminance and OKLab distance stay as plain numbers. ContrastRatio
 * takes luminances rather than colours, so run Luminance on both colours first.
 */
#include "support/ColourVision.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace testsupport {
namespace {

using Rgb = std::array<float, 3>;
using Matrix = std::array<Rgb, 3>;

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
// The clamp matters because the matrices have negative entries and entries above 1: pure green
// through kProtanopia gives about (1.05, 0.79, -0.05), which becomes (1, 0.79, 0) before encoding.
float Encoded(float l) {
  l = std::clamp(l, 0.0f, 1.0f);
  return l <= 0.0031308f ? 12.92f * l : 1.055f * std::pow(l, 1 / 2.4f) - 0.055f;
}
Rgb LinearOf(engine::Color c) { return {Linear(c.r), Linear(c.g), Linear(c.b)}; }
Rgb Times(const Matrix& m, const Rgb& v) {
  Rgb out{};
  for (int i = 0; i < 3; ++i) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
  return out;
}

// Each row sums to 1 within rounding, in kProtanopia too, so greys and white come through
// unchanged.
constexpr Matrix kDeuteranopia{{{0.367322f, 0.860646f, -0.227968f},
                                {0.280085f, 0.672501f, 0.047413f},
                                {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kProtanopia{{{0.152286f, 1.052583f, -0.204868f},
                              {0.114503f, 0.786281f, 0.099216f},
                              {-0.003882f, -0.048116f, 1.051998f}}};

Rgb Oklab(engine::Color c) {
  const Rgb lin = LinearOf(c);
  const float l = std::cbrt(0.4122214708f * lin[0] + 0.5363325363f * lin[1] + 0.0514459929f * lin[2]);
  const float m = std::cbrt(0.2119034982f * lin[0] + 0.6806995451f * lin[1] + 0.1073969566f * lin[2]);
  const float s = std::cbrt(0.0883024619f * lin[0] + 0.2817188376f * lin[1] + 0.6299787005f * lin[2]);
  return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
          1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
          0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

}  // namespace

float Luminance(engine::Color c) {
  const Rgb lin = LinearOf(c);
  return 0.2126f * lin[0] + 0.7152f * lin[1] + 0.0722f * lin[2];
}

// Alpha is passed through untouched in every view.
engine::Color AsSeenWith(Vision vision, engine::Color c) {
  if (vision == Vision::Greyscale) {
    const float grey = Encoded(Luminance(c));
    return {grey, grey, grey, c.a};
  }
  const Rgb seen = Times(vision == Vision::Deuteranopia ? kDeuteranopia : kProtanopia, LinearOf(c));
  return {Encoded(seen[0]), Encoded(seen[1]), Encoded(seen[2]), c.a};
}

float OklabDistance(engine::Color a, engine::Color b) {
  const Rgb p = Oklab(a), q = Oklab(b);
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

float ContrastRatio(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

}  // namespace testsupport

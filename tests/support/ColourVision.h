// How colours read to people who see them differently: greyscale (relative luminance), and
// deuteranopia and protanopia as simulated by Machado, Oliveira and Fernandes (2009) at full
// severity, plus the OKLab distance that says how far apart two colours look.
#pragma once

#include "engine/Math.h"

namespace testsupport {

enum class Vision { Greyscale, Deuteranopia, Protanopia };

// WCAG relative luminance of an sRGB colour, 0..1.
float Luminance(engine::Color c);
// The colour as a person with `vision` sees it (greyscale as a grey of the same luminance).
engine::Color AsSeenWith(Vision vision, engine::Color c);
// Euclidean distance in OKLab: 0.02 is barely visible, 0.1 clearly apart.
float OklabDistance(engine::Color a, engine::Color b);
// WCAG contrast ratio of two luminances, at least 1.
float ContrastRatio(float luminanceA, float luminanceB);

}  // namespace testsupport

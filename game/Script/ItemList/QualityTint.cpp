/*
 * Picks a fixed opaque colour by quality number; the optional is empty outside 0 to 3, so callers
 * test it first.
 */
#include "Script/ItemList/QualityTint.h"

std::optional<engine::Color> QualityTint(int32_t qualityInt) {
  switch (qualityInt) {
    case 0: return engine::Color(0.5f, 0.5f, 0.5f, 1);
    case 1: return engine::Color(1, 1, 1, 1);
    case 2: return engine::Color(0.5f, 0.5f, 1, 1);
    case 3: return engine::Color(1, 0.92156863f, 0.015686275f, 1);  // bytes 255, 235, 4
    default: return std::nullopt;
  }
}

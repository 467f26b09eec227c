/*
 * Chooses among rects by their centres and returns an index into the caller's span, so the
 * caller's list must keep the same order as the rects it passes. An empty span gives nothing.
 */
#include "Script/Focus/FocusGeometry.h"

#include <cmath>
#include <limits>

namespace FocusGeometry {
namespace {

// Centres this close along the direction count as level with each other.
constexpr float kLevel = 1;

engine::Vector2 Way(FocusCommands::Command direction) {
  using FocusCommands::Command;
  switch (direction) {
    case Command::Up: return {0, 1};  // y grows upward
    case Command::Down: return {0, -1};
    case Command::Left: return {-1, 0};
    case Command::Right: return {1, 0};
    default: return {0, 0};
  }
}

}  // namespace

std::optional<size_t> Nearest(const engine::Rect& from, std::span<const engine::Rect> candidates,
                              FocusCommands::Command direction) {
  const engine::Vector2 way = Way(direction), origin = from.center();
  // Those within 45 degrees of the arrow first; only when there are none, any that way.
  for (const bool withinCone : {true, false}) {
    std::optional<size_t> best;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < candidates.size(); ++i) {
      const engine::Vector2 d = candidates[i].center() - origin;
      const float along = d.x * way.x + d.y * way.y;
      const float across = std::fabs(d.x * way.y - d.y * way.x);
      // The level test also drops the starting rect itself, whose offset is zero, so callers may
      // leave it among the candidates.
      if (along < kLevel || (withinCone && across > along)) continue;
      // Going right, an offset of (100, 40) scores 180 and one of (150, 10) scores 170, so the
      // farther but straighter one wins.
      const float score = along + 2 * across;
      if (score < bestScore) {
        bestScore = score;
        best = i;
      }
    }
    if (best) return best;
  }
  return std::nullopt;
}

std::optional<size_t> First(std::span<const engine::Rect> candidates) {
  std::optional<size_t> first;
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (!first) {
      first = i;
      continue;
    }
    const engine::Vector2 c = candidates[i].center(), f = candidates[*first].center();
    // A centre more than kLevel higher wins outright; within kLevel the two count as one row and
    // the smaller x wins.
    if (c.y > f.y + kLevel || (std::fabs(c.y - f.y) <= kLevel && c.x < f.x)) first = i;
  }
  return first;
}

}  // namespace FocusGeometry

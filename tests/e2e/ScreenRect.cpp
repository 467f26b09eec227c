/*
 * Builds rects from the state dump and does the hit tests and fractional positions on them.
 */
#include "ScreenRect.h"

#include <stdexcept>

namespace acceptance {

ScreenRect ScreenRect::FromJson(const nlohmann::json& rect) {
  if (!rect.is_array() || rect.size() != 4) throw std::runtime_error("a rect must be [x, y, w, h], not " + rect.dump());
  return {rect[0].get<double>(), rect[1].get<double>(), rect[2].get<double>(), rect[3].get<double>()};
}

// The right and top edges are outside, so of two rects that share an edge only one contains it.
bool ScreenRect::Contains(ScreenPoint point) const {
  return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

ScreenPoint ScreenRect::At(double fx, double fy) const { return {x + fx * width, y + fy * height}; }

}  // namespace acceptance

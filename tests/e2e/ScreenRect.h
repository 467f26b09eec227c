// Screen positions as the state dump gives them: pixels, origin at the lower left.
#pragma once

#include <nlohmann/json.hpp>

namespace acceptance {

struct ScreenPoint {
  double x = 0;
  double y = 0;
};

struct ScreenRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  // From the dump's [x, y, w, h].
  static ScreenRect FromJson(const nlohmann::json& rect);
  bool Contains(ScreenPoint point) const;
  // The point at `fx` of the width and `fy` of the height from the lower left corner.
  ScreenPoint At(double fx, double fy) const;
  ScreenPoint Centre() const { return At(0.5, 0.5); }
};

}  // namespace acceptance

// What the soak's random input aims at, read from the running scene: the screen rects of the
// active controls, the list's item buttons, the board's slot quarters and the scroll views.
#pragma once

#include <vector>

#include "engine/Math.h"

struct SoakTargets {
  engine::Vector2 screen;
  std::vector<engine::Rect> controls;      // every active button, toggle, slider, drop-down and field
  std::vector<engine::Rect> listButtons;   // item buttons inside the list's visible area
  std::vector<engine::Rect> boardQuarters;
  std::vector<engine::Rect> scrollViews;
  std::vector<engine::Rect> tipButton;  // the toolbar's tip button while it is shown

  // The targets on show now; parts of the scene that are missing give no targets.
  static SoakTargets Read(engine::Vector2 screen);
};

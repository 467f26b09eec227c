// Small helpers shared by the board's test files.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotColorHighlights.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "support/game/BoardFixture.h"

namespace boardtest {

using SlotSet = std::set<std::pair<int, int>>;

// Ends with a newline, so rows follow it directly and must not bring a header of their own.
inline constexpr const char* kLevelHeader = "ID,SizeX,SizeY,SaveX,SaveY\n";

// Level 2 with three obstacles: A 2 × 2 at (2, 2), B 2 × 1 at (5, 2), C 1 × 1 at (7, 7).
inline constexpr const char* kObstacleRows = "0,2,2,2,2\n1,2,1,5,2\n2,1,1,7,7\n";

inline testsupport::BoardSceneOptions WithLevelFile(int level, const std::string& rows) {
  testsupport::BoardSceneOptions options;
  options.level = level;
  // Level 2 gives the overlay file "2.csv", whose text is the header and then the rows.
  options.overlayFiles = {{std::to_string(level) + ".csv", kLevelHeader + rows}};
  return options;
}

inline testsupport::BoardSceneOptions ObstacleBoard() { return WithLevelFile(2, kObstacleRows); }

// Every slot of a w × h rectangle at (x, y).
inline SlotSet Rectangle(int x, int y, int w, int h) {
  SlotSet slots;
  for (int i = 0; i < w; ++i) {
    // Rectangle(2, 2, 2, 2) gives (2, 2), (2, 3), (3, 2) and (3, 3); a zero width or height gives
    // the empty set.
    for (int j = 0; j < h; ++j) slots.insert({x + i, y + j});
  }
  return slots;
}

inline SlotSet SlotsOfColor(const testsupport::BoardFixture& f, const Color32& color) {
  SlotSet slots;
  for (int x = 0; x < f.board().gridSize.x; ++x) {
    for (int y = 0; y < f.board().gridSize.y; ++y) {
      if (f.SlotHasColor({x, y}, color)) slots.insert({x, y});
    }
  }
  return slots;
}

// Goes by the isOccupied flags and not by colour, so a test can tell what is stored from what is
// merely highlighted.
inline SlotSet Occupied(const testsupport::BoardFixture& f) {
  SlotSet slots;
  for (int x = 0; x < f.board().gridSize.x; ++x) {
    for (int y = 0; y < f.board().gridSize.y; ++y) {
      if (f.Slot({x, y}).isOccupied) slots.insert({x, y});
    }
  }
  return slots;
}

// The first set is taken by value, so the caller's own stays as it was; a slot in both sets
// appears once.
inline SlotSet Union(SlotSet a, const SlotSet& b) {
  a.insert(b.begin(), b.end());
  return a;
}

}  // namespace boardtest

/*
 * Maps the slots through each symmetry of the board and keeps the smallest mask. Turns and mirrors
 * of one layout share the same set of images, hence the same minimum.
 */
#include "Rules/ObstacleLayout.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace rules {

uint64_t ObstacleLayout::Key(const BoardShape& board, uint64_t slots) {
  const int32_t w = board.Size().x;
  const int32_t h = board.Size().y;
  using Map = std::function<IntVector2(IntVector2)>;
  std::vector<Map> symmetries{
      [](IntVector2 s) { return s; },
      [=](IntVector2 s) { return IntVector2(w - 1 - s.x, s.y); },
      [=](IntVector2 s) { return IntVector2(s.x, h - 1 - s.y); },
      [=](IntVector2 s) { return IntVector2(w - 1 - s.x, h - 1 - s.y); },
  };
  // Swapping x and y stays on the board only when it is square. On 8x8, slot (1, 0) goes to (0,
  // 1), (7, 1), (0, 6) and (7, 6) here.
  if (w == h) {
    symmetries.push_back([](IntVector2 s) { return IntVector2(s.y, s.x); });
    symmetries.push_back([=](IntVector2 s) { return IntVector2(w - 1 - s.y, s.x); });
    symmetries.push_back([=](IntVector2 s) { return IntVector2(s.y, h - 1 - s.x); });
    symmetries.push_back([=](IntVector2 s) { return IntVector2(w - 1 - s.y, h - 1 - s.x); });
  }
  uint64_t key = slots;
  for (const Map& map : symmetries) {
    uint64_t image = 0;
    for (IntVector2 slot : board.Slots(slots)) image |= uint64_t{1} << board.BitIndex(map(slot));
    key = std::min(key, image);
  }
  return key;
}

}  // namespace rules

// What changed on screen since the last drawn frame, for renderers that keep their picture: each
// graphic drawn is listed with the pixels it may touch and what it looks like, and the list is
// compared with the last frame's. A graphic that appeared, went, changed or moved in the drawing
// order marks its old and new pixels; the marks are merged into a few rectangles.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Graphic;

struct DrawnGraphic {
  Ref<Graphic> graphic;
  Rect rect;    // where it is drawn
  Rect bounds;  // whole screen pixels it may touch, clipped
  Color color;  // final, with the groups' alpha
  uint64_t appearance = 0;
  bool operator==(const DrawnGraphic& o) const {
    return graphic == o.graphic && rect == o.rect && bounds == o.bounds && color == o.color && appearance == o.appearance;
  }
};

class FrameDiff {
 public:
  // Above this share of the screen a whole redraw costs no more than the pieces.
  static constexpr float kFullRedrawShare = 0.6f;

  // Compares `drawn` (this frame, in drawing order) with the frame remembered last. Returns
  // false when everything must be drawn; otherwise `regions` holds the merged rectangles to
  // redraw (none when nothing changed).
  bool Compare(const std::vector<DrawnGraphic>& drawn, Vector2 screen, std::vector<Rect>& regions);
  // Keeps `drawn` as the frame now on screen (the vector is taken, its storage reused).
  void Remember(std::vector<DrawnGraphic>& drawn, Vector2 screen);
  // The picture is gone (a new window surface): the next frame is drawn whole.
  void Forget() { known_ = false; }

 private:
  void Mark(const Rect& r);
  void MarkMovedInOrder(const std::vector<DrawnGraphic>& drawn);

  std::vector<DrawnGraphic> previous_;
  Vector2 previousScreen_;
  bool known_ = false;
  // Reused every frame.
  std::vector<std::pair<const Graphic*, uint32_t>> byGraphic_;
  std::vector<uint8_t> seen_;            // last frame's graphics drawn again
  std::vector<uint32_t> unchanged_;      // this frame's indices whose graphic looks as before
  std::vector<uint32_t> previousIndex_;  // their places in the last frame
  std::vector<uint32_t> tails_, links_;  // for the longest run kept in order
  std::vector<Rect> marks_;
};

// `rects` merged where that costs little overdraw: the result covers every input pixel.
void MergeRects(std::vector<Rect>& rects);

}  // namespace engine

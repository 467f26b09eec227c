#include "engine/Ui/FrameDiff.h"

#include <algorithm>

namespace engine {
namespace {

// Overdraw accepted to save a separate pass, in square pixels.
constexpr float kMergeSlack = 32 * 32;
// Past this many pieces, one rectangle around them all.
constexpr size_t kMostRects = 64;

float Area(const Rect& r) { return r.width * r.height; }

}  // namespace

void MergeRects(std::vector<Rect>& rects) {
  if (rects.size() > kMostRects) {
    Rect all = rects.front();
    for (const Rect& r : rects) all = all.Union(r);
    rects.assign(1, all);
    return;
  }
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const Rect both = rects[i].Union(rects[j]);
        if (Area(both) > Area(rects[i]) + Area(rects[j]) + kMergeSlack) continue;
        rects[i] = both;
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
        break;
      }
    }
  }
}

void FrameDiff::Mark(const Rect& r) {
  if (r.width > 0 && r.height > 0) marks_.push_back(r);
}

bool FrameDiff::Compare(const std::vector<DrawnGraphic>& drawn, Vector2 screen, std::vector<Rect>& regions) {
  regions.clear();
  if (!known_ || !(screen == previousScreen_)) return false;
  marks_.clear();
  byGraphic_.clear();
  for (uint32_t i = 0; i < previous_.size(); ++i) {
    if (const Graphic* g = previous_[i].graphic.Get()) {
      byGraphic_.emplace_back(g, i);
    } else {
      Mark(previous_[i].bounds);  // destroyed since
    }
  }
  std::sort(byGraphic_.begin(), byGraphic_.end());
  seen_.assign(previous_.size(), 0);
  unchanged_.clear();
  previousIndex_.clear();
  for (uint32_t j = 0; j < drawn.size(); ++j) {
    const Graphic* g = drawn[j].graphic.Get();
    const auto found = std::lower_bound(byGraphic_.begin(), byGraphic_.end(), std::pair<const Graphic*, uint32_t>(g, 0));
    if (found == byGraphic_.end() || found->first != g) {
      Mark(drawn[j].bounds);
      continue;
    }
    const uint32_t i = found->second;
    seen_[i] = 1;
    if (previous_[i] == drawn[j]) {
      unchanged_.push_back(j);
      previousIndex_.push_back(i);
    } else {
      Mark(previous_[i].bounds);
      Mark(drawn[j].bounds);
    }
  }
  for (const auto& [g, i] : byGraphic_) {
    if (!seen_[i]) Mark(previous_[i].bounds);  // still there but not drawn now
  }
  MarkMovedInOrder(drawn);
  MergeRects(marks_);
  float area = 0;
  for (const Rect& r : marks_) area += Area(r);
  if (area > kFullRedrawShare * screen.x * screen.y) return false;
  regions.swap(marks_);
  return true;
}

// Unchanged graphics keep their pixels only if they keep their order among each other: the
// longest run of them that is in the last frame's order stays, the others are marked.
void FrameDiff::MarkMovedInOrder(const std::vector<DrawnGraphic>& drawn) {
  const size_t n = previousIndex_.size();
  tails_.clear();
  links_.assign(n, UINT32_MAX);
  for (uint32_t k = 0; k < n; ++k) {
    const auto at = std::lower_bound(tails_.begin(), tails_.end(), previousIndex_[k],
                                     [&](uint32_t tail, uint32_t value) { return previousIndex_[tail] < value; });
    if (at != tails_.begin()) links_[k] = *(at - 1);
    if (at == tails_.end()) {
      tails_.push_back(k);
    } else {
      *at = k;
    }
  }
  // Walk the run back from its end; whatever is not on it moved.
  std::vector<uint32_t>& kept = tails_;  // its storage, reused
  uint32_t k = tails_.empty() ? UINT32_MAX : tails_.back();
  kept.assign(n, 0);
  for (; k != UINT32_MAX; k = links_[k]) kept[k] = 1;
  for (uint32_t m = 0; m < n; ++m) {
    if (!kept[m]) Mark(drawn[unchanged_[m]].bounds);
  }
}

void FrameDiff::Remember(std::vector<DrawnGraphic>& drawn, Vector2 screen) {
  previous_.swap(drawn);
  previousScreen_ = screen;
  known_ = true;
}

}  // namespace engine

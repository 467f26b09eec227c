/*
 * Scales a list of parts up from zero, each starting a little after the one before. Start collects
 * the parts and draws the first pose, FixedUpdate advances the one clock they share, and Show
 * turns that clock into a scale for each part.
 */
#include "Script/UI/WinFlourish.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Tween.h"

namespace {

constexpr float kOvershoot = 1.2f;

// Grows from nothing past its size, then settles.
float PopScale(float t) {
  constexpr float kGrowPart = 0.6f;
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (t < kGrowPart) return kOvershoot * t / kGrowPart;
  // Falls from 1.2 to 1: at t = 0.8 it gives 1.2 - 0.2 * 0.2 / 0.4 = 1.1.
  return kOvershoot - (kOvershoot - 1) * (t - kGrowPart) / (1 - kGrowPart);
}

}  // namespace

void WinFlourish::Start() {
  const engine::GameObject& screen = gameObject();
  if (engine::GameObject* badge = screen.FindChild("ImageStar")) parts_.emplace_back(badge);
  if (const engine::GameObject* row = screen.FindChild("StarInfo")) {
    for (int i = 0; i < row->childCount(); ++i) parts_.emplace_back(row->GetChild(i));
  }
  // Reduced motion: the same for-the-eye rule as every tween, which then jumps to its end.
  playing_ = !engine::Tween::Instant() && !parts_.empty();
  // Time 0 hides every part before the first step; the huge time puts them all at scale 1.
  Show(playing_ ? 0 : 1e6f);
  SetWantsFixedUpdate(playing_);
}

void WinFlourish::FixedUpdate() {
  elapsed_ += engine::Time::fixedDeltaTime;
  Show(elapsed_);
  // With four parts the end is 0.3 + 0.12 * 3 = 0.66 seconds. Start asks for updates only when
  // there is a part, so size() - 1 does not wrap.
  const float end = kPopSeconds + kStarDelay * static_cast<float>(parts_.size() - 1);
  if (elapsed_ < end) return;
  playing_ = false;
  SetWantsFixedUpdate(false);
}

void WinFlourish::Show(float elapsed) {
  for (size_t i = 0; i < parts_.size(); ++i) {
    engine::GameObject* part = parts_[i].Get();
    // A part that is gone keeps its index, so the later ones keep their timing.
    if (!part) continue;
    const float s = PopScale((elapsed - kStarDelay * static_cast<float>(i)) / kPopSeconds);
    part->transform().SetLocalScale({s, s, 1});
  }
}

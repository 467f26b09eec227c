#include "Script/UI/IamgeTip.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/Ui/Image.h"

void IamgeTip::Start() { _ImageTipArea = gameObject().GetComponent<engine::Image>(); }

// Reduced motion: shown steadily, the pulse held at its full alpha.
void IamgeTip::Update() {
  if (!_ImageTipArea) return;
  const bool still = engine::Tween::Instant();
  if (!still) timer += engine::Time::deltaTime();
  engine::Color color = _ImageTipArea->color();
  color.a = still ? 1 : Alpha();
  _ImageTipArea->SetColor(color);
}

void IamgeTip::VisitReferences(engine::ReferenceVisitor& visit) { visit(_ImageTipArea); }

// Ping-pong over 2 × duration: p climbs from 0 to duration and falls back, and the alpha ramps
// up over the first fadeInTime of p and down over its last fadeOutTime.
float IamgeTip::Alpha() const {
  const float period = 2 * duration;
  const float r = std::clamp(timer - period * std::floor(timer / period), 0.0f, period);
  const float p = duration - std::abs(r - duration);
  if (p < fadeInTime) return p / fadeInTime;
  if (p > duration - fadeOutTime) return 1 - (p - (duration - fadeOutTime)) / fadeOutTime;
  return 1;
}

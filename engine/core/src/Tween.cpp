/*
 * Moves objects to a target position over time. MoveTo records the start position at the moment of
 * the call, and Advance steps every running move and runs the completions afterwards. The list and
 * the instant flag belong to the current Context.
 */
#include "engine/Tween.h"

#include <cmath>
#include <vector>

#include "engine/Context.h"
#include "engine/Guard.h"

namespace engine {
namespace {

struct Move {
  Ref<GameObject> object;
  Vector3 from, to;
  float duration = 0, elapsed = 0;
  bool snapping = false;
  Ease ease = Ease::OutQuad;
  std::function<void()> onComplete;
};

struct Moves {
  std::vector<Move> running;
  bool instant = false;  // reduced motion: every move ends at once
};

Moves& State() { return Context::Current().Get<Moves>(); }
std::vector<Move>& Running() { return State().running; }

// OutQuad starts fast and slows down: halfway in time, t = 0.5, gives 0.75 of the distance. Other
// values are linear.
float Eased(Ease ease, float t) { return ease == Ease::OutQuad ? 1 - (1 - t) * (1 - t) : t; }

Vector3 Snapped(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

}  // namespace

void Tween::MoveTo(GameObject& object, Vector3 target, float duration, bool snapping,
                   std::function<void()> onComplete, Ease ease) {
  Running().push_back({Ref<GameObject>(object), object.transform().position(), target, duration, 0, snapping, ease,
                     std::move(onComplete)});
}

void Tween::Advance(float dt) {
  if (Running().empty()) return;
  // Completion callbacks may start new moves; run them after this pass.
  std::vector<std::function<void()>> finished;
  for (Move& m : Running()) {
    GameObject* o = m.object.Get();
    // The object is gone: the move is dropped below and its completion does not run.
    if (!o) continue;
    m.elapsed += dt;
    // Testing the duration first also avoids dividing by zero.
    float t = State().instant || m.duration <= 0 ? 1 : std::min(1.0f, m.elapsed / m.duration);
    float k = Eased(m.ease, t);
    // The end takes the target itself, so rounding in the interpolation cannot leave the object
    // slightly off.
    Vector3 p = t >= 1 ? m.to : m.from + (m.to - m.from) * k;
    o->transform().SetPosition(m.snapping ? Snapped(p) : p);
    if (t >= 1) {
      // Clearing the reference marks the move for the erase below.
      m.object = nullptr;
      if (m.onComplete) finished.push_back(std::move(m.onComplete));
    }
  }
  std::erase_if(Running(), [](const Move& m) { return !m.object; });
  for (auto& f : finished) RunGuarded("tween completion", f);
}

bool Tween::Active() { return !Running().empty(); }
void Tween::Clear() { Running().clear(); }
void Tween::SetInstant(bool instant) { State().instant = instant; }
bool Tween::Instant() { return State().instant; }

}  // namespace engine

/*
 * Owns the running scene and runs each frame in a fixed order, from time and input through
 * updates, events, queued work and tweens to destroys, then draws if something changed.
 */
#include "engine/Engine.h"

#include "engine/Input.h"
#include "engine/MainLoopQueue.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(Platform& platform) : platform_(platform), scene_(std::make_unique<Scene>()) {
  g_current = this;
  Time::Reset();
}

Engine::~Engine() {
  Tween::Clear();
  scene_.reset();
  if (g_current == this) g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

void Engine::LoadScene(const std::function<void(Scene&)>& builder) {
  // Tweens go before the scene, so none is left to act on objects that are gone.
  Tween::Clear();
  scene_.reset();
  scene_ = std::make_unique<Scene>();
  fixedAccumulator_ = 0;
  Time::Reset();
  scene_->Build(builder);
}

bool Engine::Frame(float dt) {
  Time::BeginFrame(dt);

  InputFrame& input = Input::Current();
  input.BeginFrame();
  platform_.PollInput(input);

  fixedAccumulator_ += dt;
  int steps = 0;
  Time::SetInFixedStep(true);
  // With a step of 0.02, a dt of 0.05 runs two steps and carries 0.01 over; the epsilon keeps
  // rounding from delaying a step that is due.
  while (fixedAccumulator_ + 1e-6f >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    scene_->RunFixedUpdate();
    fixedAccumulator_ -= Time::fixedDeltaTime;
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;  // a long stall does not snowball
  Time::SetInFixedStep(false);

  scene_->RunStartPhase();
  scene_->RunUpdate();
  if (eventStage_) eventStage_->Run();
  MainLoopQueue::Drain();
  Tween::Advance(dt);
  scene_->FlushDestroys();

  // Without a draw stage the dirty flag stays set, because ConsumeDirty is not reached.
  if (!drawStage_ || !Scene::ConsumeDirty()) return false;
  drawStage_->Run();
  platform_.Present();
  return true;
}

bool Engine::Busy() const { return Tween::Active() || !MainLoopQueue::Empty(); }

}  // namespace engine

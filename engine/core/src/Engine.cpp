/*
 * Runs the game loop: each frame takes input, runs fixed steps, starts and updates components,
 * then handles events, queued work, timers, tweens and destroys before drawing. The constructor
 * captures the current context, and the loop methods make it current again while they run.
 * LoadScene swaps the whole scene and resets the clock and the fixed step remainder.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/Input.h"
#include "engine/MainLoopQueue.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace engine {
namespace {
struct CurrentEngine {
  Engine* engine = nullptr;
};

Engine*& Current() { return Context::Current().Get<CurrentEngine>().engine; }
}  // namespace

Engine::Engine(Platform& platform)
    : context_(Context::Current()), platform_(platform), scene_(std::make_unique<Scene>()) {
  engine::Current() = this;
  Time::Reset();
}

Engine::~Engine() {
  const ContextScope scope(context_);
  Tween::Clear();
  scene_.reset();
  // A newer engine in the same context may have taken the slot, and then it stays.
  if (engine::Current() == this) engine::Current() = nullptr;
}

Engine* Engine::Current() { return engine::Current(); }

void Engine::LoadScene(const std::function<void(Scene&)>& builder) {
  const ContextScope scope(context_);
  // Tweens work on objects of the old scene, so they go before it does.
  Tween::Clear();
  scene_.reset();
  scene_ = std::make_unique<Scene>();
  fixedAccumulator_ = 0;
  Time::Reset();
  scene_->Build(builder);
}

bool Engine::Frame(float dt, double realDt) {
  const ContextScope scope(context_);
  Time::BeginFrame(dt, realDt);

  InputFrame& input = Input::Current();
  input.BeginFrame();
  platform_.PollInput(input);

  // The steps are counted whether or not anyone wants them, so they fall on the same frames
  // as when every step runs.
  fixedAccumulator_ += dt;
  int steps = 0;
  Time::SetInFixedStep(true);
  // With dt 0.05 and nothing carried over, two steps of 0.02 run and 0.01 stays for the next
  // frame. The small tolerance lets a step run when float rounding leaves the sum just short.
  while (fixedAccumulator_ + 1e-6f >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    if (scene_->WantsFixedUpdate()) scene_->RunFixedUpdate();
    fixedAccumulator_ -= Time::fixedDeltaTime;
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;  // a long stall does not snowball
  Time::SetInFixedStep(false);

  scene_->RunStartPhase();
  scene_->RunUpdate();
  if (eventStage_) eventStage_->Run();
  MainLoopQueue::Drain();
  scene_->timers().RunDue();
  Tween::Advance(dt);
  scene_->FlushDestroys();

  // The order matters: without a draw stage the dirty mark is not consumed, and a clean scene is
  // not drawn.
  if (!drawStage_ || !Scene::ConsumeDirty() || !drawStage_->Draw()) return false;
  platform_.Present();
  return true;
}

std::optional<double> Engine::SecondsUntilDue() const {
  const ContextScope scope(context_);
  if (Tween::Active() || !MainLoopQueue::Empty()) return 0.0;
  std::optional<double> due = scene_->timers().UntilNext();
  if (scene_->WantsFixedUpdate()) {
    // With 0.015 accumulated, the next fixed step is due in 0.005 seconds.
    const double step = std::max(0.0, static_cast<double>(Time::fixedDeltaTime - fixedAccumulator_));
    due = std::min(due.value_or(step), step);
  }
  return due;
}

}  // namespace engine

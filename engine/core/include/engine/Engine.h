// The frame loop. One thread; each frame runs, in this order: poll input, fixed steps,
// start phase, Update, the event system, the main-loop queue and tweens, deferred destroys,
// and drawing.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/Context.h"
#include "engine/Platform.h"
#include "engine/Scene.h"

namespace engine {

// A pass that a later layer plugs into the frame (the event system).
class FrameStage {
 public:
  virtual ~FrameStage() = default;
  virtual void Run() = 0;
};

// The frame's last pass: layout and drawing.
class DrawStage {
 public:
  virtual ~DrawStage() = default;
  // Returns whether there is a new picture to present.
  virtual bool Draw() = 0;
};

class Engine {
 public:
  static constexpr int kMaxFixedStepsPerFrame = 5;

  // Works in the context current on this thread when it is made (engine/Context.h): every
  // frame runs in it, whichever context the caller is in.
  explicit Engine(Platform& platform);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of the current context.
  static Engine* Current();
  Context& context() const { return context_; }

  // Replaces the running scene with a new one made by `builder`.
  void LoadScene(const std::function<void(Scene&)>& builder);
  Scene& scene() const { return *scene_; }
  Platform& platform() const { return platform_; }

  // Runs one frame of `dt` game seconds, `realDt` seconds of the wall clock after the previous
  // one (timers count those). Returns whether it drew.
  bool Frame(float dt) { return Frame(dt, dt); }
  bool Frame(float dt, double realDt);

  void SetEventStage(std::unique_ptr<FrameStage> stage) { eventStage_ = std::move(stage); }
  void SetDrawStage(std::unique_ptr<DrawStage> stage) { drawStage_ = std::move(stage); }
  FrameStage* eventStage() const { return eventStage_.get(); }
  DrawStage* drawStage() const { return drawStage_.get(); }

  // Seconds until a frame must run although no input comes: 0 while something moves or work
  // waits on the main loop, else until the next fixed step someone wants or the next timer.
  // std::nullopt when nothing is due: the loop may sleep until input arrives.
  std::optional<double> SecondsUntilDue() const;

 private:
  Context& context_;
  Platform& platform_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<FrameStage> eventStage_;
  std::unique_ptr<DrawStage> drawStage_;
  float fixedAccumulator_ = 0;
};

}  // namespace engine

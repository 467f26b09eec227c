// A window-less runtime: the caller steps frames with a fixed delta and injects input.
// Every scene test runs on it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(Vector2 screenSize = {1920, 1080}) : screen_(screenSize) {}
  void PollInput(InputFrame& frame) override;
  Vector2 ScreenSize() const override { return screen_; }
  Renderer* renderer() override { return renderer_; }

  std::vector<std::string> PreferredLanguages() const override { return languages_; }
  float PixelDensity() const override { return density_; }
  void Vibrate(int milliseconds) override { lastVibration_ = milliseconds; }
  // Like a desktop window by default: full screen is a state it keeps, and the game may quit.
  void SetFullscreen(bool fullscreen) override { fullscreen_ = fullscreen && canFullscreen_; }
  bool IsFullscreen() const override { return fullscreen_; }
  bool CanFullscreen() const override { return canFullscreen_; }
  bool CanQuit() const override { return canQuit_; }

  void SetScreenSize(Vector2 size) { screen_ = size; }
  void SetPreferredLanguages(std::vector<std::string> languages) { languages_ = std::move(languages); }
  void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
  void SetPixelDensity(float density) { density_ = density; }
  // The length of the last buzz asked for; 0 before any.
  int lastVibration() const { return lastVibration_; }
  // What a browser page may not do, for runs that stand in for one.
  void SetCanFullscreen(bool can) { canFullscreen_ = can; }
  void SetCanQuit(bool can) { canQuit_ = can; }
  // Delivered at the next poll.
  void Queue(InputEvent event) { pending_.push_back(std::move(event)); }

 private:
  Vector2 screen_;
  Renderer* renderer_ = nullptr;
  std::vector<InputEvent> pending_;
  std::vector<std::string> languages_;  // none: the system is not asked
  float density_ = 1;
  int lastVibration_ = 0;
  bool fullscreen_ = false;
  bool canFullscreen_ = true;
  bool canQuit_ = true;
};

class HeadlessRuntime {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  explicit HeadlessRuntime(Vector2 screenSize = {1920, 1080});
  ~HeadlessRuntime();

  Engine& engine() { return engine_; }
  HeadlessPlatform& platform() { return platform_; }
  Scene& scene() { return engine_.scene(); }

  // Builds a new scene; Start runs in the first Step.
  void Load(const std::function<void(Scene&)>& builder);
  void Step(int frames = 1, float dt = kFrameTime);

  // Input for the next frame (call Step to deliver it).
  void MoveTo(Vector2 p);
  void Press(Vector2 p, int button = 0);
  void Release(Vector2 p, int button = 0);
  void Wheel(float dy);
  // An SDL key name, with any modifiers before it: "Escape", "Ctrl+Shift+Z".
  void Key(std::string keyName);
  void LoseFocus();
  void Text(std::string utf8);
  void Touch(TouchPhase phase, Vector2 p, int finger = 0);

  // Whole gestures, each stepping frames: a click is press and release on two frames; a drag
  // presses at `from`, moves in `steps` frames to `to` and releases there. Tap and TouchDrag
  // are the same with the first finger.
  void Click(Vector2 p, int button = 0);
  void Drag(Vector2 from, Vector2 to, int steps = 8);
  void Tap(Vector2 p);
  void TouchDrag(Vector2 from, Vector2 to, int steps = 8);

 private:
  HeadlessPlatform platform_;
  Engine engine_;
};

}  // namespace engine

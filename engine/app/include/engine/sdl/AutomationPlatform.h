// The platform the runner gives the engine: it numbers frames from 1, feeds each frame the
// backend's input or a recording's, records what it fed, and writes the screenshots asked for
// once their frame is drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/Replay.h"
#include "engine/sdl/EventPlatform.h"

namespace engine::sdl {

struct Screenshot {
  int frame = 1;
  std::string file;
};

class AutomationPlatform final : public Platform {
 public:
  // `replay` replaces the backend's input when given; `recorder` receives every event fed.
  // With `onlyScreenshotsSeen` (a headless run) only the frames of screenshots are drawn.
  AutomationPlatform(EventPlatform& backend, const ReplayScript* replay, ReplayRecorder* recorder,
                     std::vector<Screenshot> screenshots, bool onlyScreenshotsSeen);

  void PollInput(InputFrame& frame) override;
  Vector2 ScreenSize() const override { return backend_.ScreenSize(); }
  Renderer* renderer() override { return backend_.renderer(); }
  void Present() override;
  bool WantsPicture() const override { return !onlyScreenshotsSeen_ || HasScreenshotAt(frame_); }
  void WaitForEvents(std::optional<double> timeoutSeconds) override { backend_.WaitForEvents(timeoutSeconds); }
  void Wake() override { backend_.Wake(); }
  void SetTextInputActive(bool active) override { backend_.SetTextInputActive(active); }
  void SetFullscreen(bool fullscreen) override { backend_.SetFullscreen(fullscreen); }
  bool IsFullscreen() const override { return backend_.IsFullscreen(); }
  void Vibrate(int milliseconds) override { backend_.Vibrate(milliseconds); }
  bool CanFullscreen() const override { return backend_.CanFullscreen(); }
  bool CanQuit() const override { return backend_.CanQuit(); }
  std::vector<std::string> PreferredLanguages() const override { return backend_.PreferredLanguages(); }
  // A recording plays against a clipboard of its own, so it runs the same anywhere and leaves
  // the system's alone.
  void SetClipboardText(const std::string& utf8) override;
  std::string ClipboardText() const override;

  // Frames begun so far; the frame running now.
  int frame() const { return frame_; }
  bool HasScreenshotAt(int frame) const;
  // After a frame: its screenshots that no draw wrote are taken of what the screen shows.
  void FinishFrame();
  // Screenshots whose frame has not come yet.
  std::vector<Screenshot> Pending() const;
  bool screenshotsWritten() const { return !screenshotFailed_; }

 private:
  void TakeScreenshots();

  EventPlatform& backend_;
  const ReplayScript* replay_;
  ReplayRecorder* recorder_;
  std::vector<Screenshot> screenshots_;  // by frame; taken ones removed
  std::vector<InputEvent> live_;
  bool onlyScreenshotsSeen_;
  int frame_ = 0;
  bool screenshotFailed_ = false;
};

}  // namespace engine::sdl

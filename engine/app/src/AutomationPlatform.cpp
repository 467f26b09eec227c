/*
 * Each frame starts in PollInput, which raises the frame number and feeds the frame either the
 * backend's events or the replay's events for that number, recording them on the way if there is a
 * recorder. Present and FinishFrame then write the screenshots whose frame equals that number, so
 * PollInput has to come first. While a replay is set, clipboard calls stay in the base class and
 * do not reach the backend.
 */
#include "engine/sdl/AutomationPlatform.h"

#include <algorithm>

#include "engine/Renderer.h"

namespace engine::sdl {

AutomationPlatform::AutomationPlatform(EventPlatform& backend, const ReplayScript* replay, ReplayRecorder* recorder,
                                       std::vector<Screenshot> screenshots, bool onlyScreenshotsSeen)
    : backend_(backend),
      replay_(replay),
      recorder_(recorder),
      screenshots_(std::move(screenshots)),
      onlyScreenshotsSeen_(onlyScreenshotsSeen) {
  // Stable, so screenshots of the same frame keep the order they were given in.
  std::stable_sort(screenshots_.begin(), screenshots_.end(),
                   [](const Screenshot& a, const Screenshot& b) { return a.frame < b.frame; });
}

void AutomationPlatform::PollInput(InputFrame& frame) {
  ++frame_;
  live_.clear();
  backend_.PollEvents(live_);  // also keeps the window alive while a recording plays
  auto feed = [&](const InputEvent& e) {
    if (recorder_) recorder_->Record(frame_, e);
    frame.Apply(e);
  };
  if (replay_) {
    for (const ReplayEvent& e : replay_->EventsAt(frame_)) {
      // Set before the event is fed, so a paste later in this frame reads the recorded text.
      if (e.event.type == InputEvent::Type::Clipboard) Platform::SetClipboardText(e.event.text);
      feed(e.event);
    }
  } else {
    for (const InputEvent& e : live_) feed(e);
  }
  // Called for a frame without events too, so the recorder hears of every poll.
  if (recorder_) recorder_->EndFrame();
}

void AutomationPlatform::SetClipboardText(const std::string& utf8) {
  if (replay_) Platform::SetClipboardText(utf8);
  else backend_.SetClipboardText(utf8);
}

std::string AutomationPlatform::ClipboardText() const {
  if (replay_) return Platform::ClipboardText();
  std::string text = backend_.ClipboardText();
  // In the frame that reads it, before the frame's Update: a replay sets it before the paste.
  if (recorder_) recorder_->Record(frame_, {.type = InputEvent::Type::Clipboard, .text = text});
  return text;
}

bool AutomationPlatform::HasScreenshotAt(int frame) const {
  return std::any_of(screenshots_.begin(), screenshots_.end(), [&](const Screenshot& s) { return s.frame == frame; });
}

void AutomationPlatform::TakeScreenshots() {
  Renderer* target = backend_.renderer();
  std::erase_if(screenshots_, [&](const Screenshot& s) {
    if (s.frame != frame_) return false;
    // A missing renderer counts as a failure. The entry is removed either way, so a failed
    // screenshot is not tried again in FinishFrame.
    screenshotFailed_ |= !target || !target->SavePng(s.file);
    return true;
  });
}

void AutomationPlatform::Present() {
  // Before presenting: a window's back buffer is undefined afterwards.
  TakeScreenshots();
  backend_.Present();
}

void AutomationPlatform::FinishFrame() { TakeScreenshots(); }

std::vector<Screenshot> AutomationPlatform::Pending() const { return screenshots_; }

}  // namespace engine::sdl

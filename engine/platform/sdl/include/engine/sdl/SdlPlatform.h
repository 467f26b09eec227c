// The desktop platform: one resizable high-DPI window, titled after the app, with an accelerated,
// vsynced renderer (software when none can be had, when asked, or when there is no graphics device for
// OpenGL to use; SDL_RENDER_DRIVER overrides the choice), mouse, keyboard, text, touch and game
// controller input (controllers plugged in and out while the game runs). The window shows with
// its first frame. F11 toggles full screen; closing the window
// quits the application; going to the background (on a phone) saves the preferences at once, as
// the system may end the game there.
#pragma once

#include <memory>
#include <string>

#include "engine/sdl/DesktopBackend.h"
#include "engine/sdl/EventPlatform.h"

namespace engine::sdl {

class SdlRumble;

class SdlPlatform final : public EventPlatform {
 public:
  explicit SdlPlatform(const WindowOptions& options);  // throws std::runtime_error
  ~SdlPlatform() override;

  void PollEvents(std::vector<InputEvent>& events) override;
  Vector2 ScreenSize() const override;  // drawable pixels
  float PixelDensity() const override;  // drawable over window size
  Renderer* renderer() override;
  void Present() override;
  // The event that ends the wait stays queued for the next poll.
  void WaitForEvents(std::optional<double> timeoutSeconds) override;
  // Pushes an event of its own, which the next poll drops.
  void Wake() override;
  void SetFullscreen(bool fullscreen) override;
  bool IsFullscreen() const override;
  bool CanFullscreen() const override { return true; }
  // SDL delivers typed text only while an input field has asked for it.
  void SetTextInputActive(bool active) override;
  std::vector<std::string> PreferredLanguages() const override;
  // The system clipboard.
  void SetClipboardText(const std::string& utf8) override;
  std::string ClipboardText() const override;
  // Through SDL's haptics, when a device has them.
  void Vibrate(int milliseconds) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
  std::unique_ptr<SdlRumble> rumble_;  // made at the first buzz
};

}  // namespace engine::sdl

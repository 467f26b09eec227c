// The seam between the engine and a backend (SDL desktop, headless): input in, frame timing,
// the renderer, presenting and waiting, and what the system knows of the player (languages).
// Nothing above it includes an SDL header.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {

class Renderer;

class Platform {
 public:
  virtual ~Platform() = default;
  // Applies this frame's events to `frame` (already begun by the caller).
  virtual void PollInput(InputFrame& frame) = 0;
  // Drawable size in pixels.
  virtual Vector2 ScreenSize() const = 0;
  // nullptr when the backend draws nothing.
  virtual Renderer* renderer() { return nullptr; }
  virtual void Present() {}
  // Whether anyone sees this frame's picture: a window always, a headless run only on the
  // frames it saves. Unseen frames are laid out (the state dump and the pointer read that)
  // but not drawn.
  virtual bool WantsPicture() const { return true; }
  // Sleeps until an event arrives, Wake() is called or `timeoutSeconds` pass; with no timeout,
  // until an event or Wake(). An idle game sleeps here. Backends that never wait return at once.
  virtual void WaitForEvents(std::optional<double> timeoutSeconds) {}
  // Ends a wait, from any thread (a worker whose completion the main loop must run).
  virtual void Wake() {}
  // A text field has focus: start or stop text input (phones show or hide their keyboard).
  virtual void SetTextInputActive(bool active) {}
  // Full screen on the desktop (F11 toggles it too); backends without a window ignore it.
  virtual void SetFullscreen(bool fullscreen) {}
  virtual bool IsFullscreen() const { return false; }
  // Whether SetFullscreen can take the game full screen: a desktop window can, a browser page
  // where the browser lets pages go full screen (an iPhone's does not).
  virtual bool CanFullscreen() const { return false; }
  // Whether the game may end itself: a browser page cannot close its tab.
  virtual bool CanQuit() const { return true; }
  // The languages the player set in the system (the desktop's locale settings, a browser's
  // navigator.languages), most preferred first, as BCP 47 or POSIX tags; empty when unknown.
  virtual std::vector<std::string> PreferredLanguages() const { return {}; }
  // Drawable pixels per CSS pixel, the unit a finger's size is known in (a browser's
  // devicePixelRatio, a high-DPI window's drawable over window size); 1 when unknown.
  virtual float PixelDensity() const { return 1; }
  // The system clipboard's text (UTF-8). A backend without one keeps the text in memory, so
  // cut, copy and paste still work within the game, and tests and replays can use them.
  virtual void SetClipboardText(const std::string& utf8) { clipboard_ = utf8; }
  virtual std::string ClipboardText() const { return clipboard_; }

  // A short buzz of the phone, or of a desktop device that can rumble; nothing where there is
  // none. Asking costs nothing at start: a backend looks for the device at the first buzz.
  virtual void Vibrate(int milliseconds) {}

 private:
  std::string clipboard_;
};

}  // namespace engine

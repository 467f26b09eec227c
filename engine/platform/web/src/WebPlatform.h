// The browser's side of the seam: the page's pointer, wheel, key and game controller events in,
// the canvas's backing store (device pixels) as the screen, full screen through the page, the
// browser's languages and clipboard.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CanvasRenderer.h"
#include "engine/Platform.h"
#include "engine/app/FingerNumbers.h"

namespace engine::web {

// What the page reports; the values are shared with the page's script.
enum class PointerKind { Mouse = 0, Finger = 1 };  // pens draw like fingers
enum class PointerPhase { Down = 0, Move = 1, Up = 2, Cancel = 3 };

class WebPlatform : public Platform {
 public:
  WebPlatform();  // listens to the page's canvas from here on
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  void PollInput(InputFrame& frame) override;
  Vector2 ScreenSize() const override { return size_; }
  Renderer* renderer() override { return &renderer_; }
  void SetTextInputActive(bool active) override;
  void SetFullscreen(bool fullscreen) override;
  bool IsFullscreen() const override;
  bool CanFullscreen() const override;
  bool CanQuit() const override { return false; }  // a page cannot close its tab
  std::vector<std::string> PreferredLanguages() const override;
  // The browser's frame loop stops until an event, Wake() or the timeout (none: no timeout).
  void Sleep(std::optional<double> timeoutSeconds);
  void Wake() override;
  float PixelDensity() const override;
  // The in-memory clipboard, also handed to navigator.clipboard where the browser allows it.
  // A paste reads the text the page's paste event brought, or else what the game copied.
  void SetClipboardText(const std::string& utf8) override;
  void Vibrate(int milliseconds) override;  // navigator.vibrate, where the browser has it

  // From the page. Positions in backing-store pixels from the canvas's top left.
  void OnPointer(PointerKind kind, PointerPhase phase, int64_t id, int button, float x, float y);
  void OnWheel(float dy);
  void OnKey(std::string name, int modifiers);
  // The text of the system clipboard, from a paste event.
  void OnClipboard(std::string utf8);
  // A game controller's button by the engine's name ("a", "dpup"), pressed or released.
  void OnPad(std::string button, bool down);
  void OnText(std::string utf8);
  // The backing store's size changed (rotation, resize, a new pixel ratio).
  void OnResize(int width, int height);

 private:
  void Queue(InputEvent e);

  std::vector<InputEvent> pending_;
  app::FingerNumbers fingers_;
  bool sleeping_ = false;
  Vector2 size_;
  CanvasRenderer renderer_;
};

}  // namespace engine::web

/*
 * Links the page's events and services to the engine. The page's script calls the inlay_web
 * functions with the platform's address; input goes on to the On methods, which queue an
 * InputEvent, and the next PollInput applies what has gathered. Sleep pauses the browser's main
 * loop, and input, a resize, a finished picture or the timer resumes it through Wake. The page
 * holds the raw address from constructor to destructor, so the object must not move in between.
 */
#include "WebPlatform.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/Scene.h"

namespace engine::web {
namespace {

// clang-format off
EM_JS(void, PageListen, (WebPlatform* platform), { Module.inlayPage.listen(platform); });
EM_JS(void, PageStopListening, (), { Module.inlayPage.stopListening(); });
EM_JS(void, PageTextInput, (int active), { Module.inlayPage.textInput(active); });
EM_JS(void, PageFullscreen, (int on), { Module.inlayPage.fullscreen(on); });
EM_JS(int, PageIsFullscreen, (), { return Module.inlayPage.isFullscreen(); });
EM_JS(int, PageCanFullscreen, (), { return Module.inlayPage.canFullscreen(); });
EM_JS(void, PageWakeAfter, (double seconds), { Module.inlayPage.wakeAfter(seconds); });
EM_JS(void, PageVibrate, (int milliseconds), { if (navigator.vibrate) navigator.vibrate(milliseconds); });
// Falls back to 1 where the browser gives no ratio.
EM_JS(double, PageDevicePixelRatio, (), { return window.devicePixelRatio || 1; });
EM_JS(void, PageClipboardWrite, (const char* text), { Module.inlayPage.clipboardWrite(UTF8ToString(text)); });
// navigator.languages joined by commas, in memory the caller frees.
EM_JS(char*, PageLanguages, (), {
  const text = (navigator.languages || [navigator.language]).join(',');
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// clang-format on

}  // namespace

WebPlatform::WebPlatform() { PageListen(this); }

// Without this the page would go on calling with the address of a destroyed object.
WebPlatform::~WebPlatform() { PageStopListening(); }

void WebPlatform::PollInput(InputFrame& frame) {
  // Events that came in between two frames are applied in order of arrival, then cleared so that
  // none counts twice.
  for (const InputEvent& e : pending_) frame.Apply(e);
  pending_.clear();
}

void WebPlatform::SetTextInputActive(bool active) { PageTextInput(active); }

void WebPlatform::SetFullscreen(bool fullscreen) { PageFullscreen(fullscreen); }

bool WebPlatform::IsFullscreen() const { return PageIsFullscreen() != 0; }

bool WebPlatform::CanFullscreen() const { return PageCanFullscreen() != 0; }

float WebPlatform::PixelDensity() const { return static_cast<float>(PageDevicePixelRatio()); }

void WebPlatform::Vibrate(int milliseconds) { PageVibrate(milliseconds); }

std::vector<std::string> WebPlatform::PreferredLanguages() const {
  // The script allocated this text with the module's malloc, so it must be released with free, not
  // delete.
  const std::unique_ptr<char, decltype(&std::free)> joined(PageLanguages(), &std::free);
  std::vector<std::string> languages;
  std::string_view rest = joined ? joined.get() : "";
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    // "de-AT,,en" gives "de-AT", skips the empty part and ends with "en". The last name has no
    // comma after it: npos is greater than 0, and substr stops at the end of the text.
    if (comma > 0) languages.emplace_back(rest.substr(0, comma));
    rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
  }
  return languages;
}

void WebPlatform::Sleep(std::optional<double> timeoutSeconds) {
  // One pause is matched by one resume. A second Sleep before a Wake changes nothing, so the first
  // timeout stands.
  if (sleeping_) return;
  sleeping_ = true;
  emscripten_pause_main_loop();
  // Without a timeout, -1 asks for no timer, and only an event from the page ends the sleep.
  PageWakeAfter(timeoutSeconds.value_or(-1));
}

void WebPlatform::Wake() {
  // Callers need not know whether the loop is paused; while it runs, this does nothing.
  if (!sleeping_) return;
  sleeping_ = false;
  PageWakeAfter(-1);  // no timer left behind
  emscripten_resume_main_loop();
}

void WebPlatform::Queue(InputEvent e) {
  pending_.push_back(std::move(e));
  // A paused loop would not poll, so the event would lie there unseen.
  Wake();
}

void WebPlatform::OnPointer(PointerKind kind, PointerPhase phase, int64_t id, int button, float x, float y) {
  InputEvent e;
  // The page counts y downwards: with a height of 600, y 50 becomes 550. The height is the one
  // from the last OnResize, so that has to come before the first pointer event.
  e.position = {x, size_.y - y};
  if (kind == PointerKind::Mouse) {
    // A cancelled mouse pointer produces no event, unlike a cancelled touch, which is passed on as
    // Canceled.
    if (phase == PointerPhase::Cancel) return;
    e.type = phase == PointerPhase::Down ? InputEvent::Type::Down
             : phase == PointerPhase::Up ? InputEvent::Type::Up
                                         : InputEvent::Type::Move;
    e.button = button;
  } else {
    // The page's pointer id is exchanged for a finger number; a pointer without one is ignored.
    const std::optional<int> finger = fingers_.Of(id, phase == PointerPhase::Down);
    if (!finger) return;
    e.type = InputEvent::Type::Touch;
    e.button = *finger;
    e.phase = phase == PointerPhase::Down   ? TouchPhase::Began
              : phase == PointerPhase::Move ? TouchPhase::Moved
              : phase == PointerPhase::Up   ? TouchPhase::Ended
                                            : TouchPhase::Canceled;
    // Lifted only after the number has been copied into the event, which still has to say which
    // finger went up.
    if (phase == PointerPhase::Up || phase == PointerPhase::Cancel) fingers_.Lift(*finger);
  }
  Queue(std::move(e));
}

void WebPlatform::OnWheel(float dy) {
  InputEvent e;
  e.type = InputEvent::Type::Wheel;
  e.wheel = dy;
  Queue(std::move(e));
}

void WebPlatform::SetClipboardText(const std::string& utf8) {
  // The base class takes the text too, so the engine's own copy and the browser's clipboard are
  // both updated.
  Platform::SetClipboardText(utf8);
  PageClipboardWrite(utf8.c_str());
}

// Calls the base version on purpose: this class's own would write the text straight back to the
// browser.
void WebPlatform::OnClipboard(std::string utf8) { Platform::SetClipboardText(utf8); }

void WebPlatform::OnKey(std::string name, int modifiers) {
  InputEvent e;
  e.type = InputEvent::Type::Key;
  e.text = std::move(name);
  e.modifiers = modifiers;
  Queue(std::move(e));
}

void WebPlatform::OnPad(std::string button, bool down) {
  // An unknown button is dropped before it is queued, so it does not wake the loop either.
  if (!IsPadButton(button)) return;
  InputEvent e;
  e.type = down ? InputEvent::Type::PadDown : InputEvent::Type::PadUp;
  e.text = std::move(button);
  Queue(std::move(e));
}

void WebPlatform::OnText(std::string utf8) {
  InputEvent e;
  e.type = InputEvent::Type::Text;
  e.text = std::move(utf8);
  Queue(std::move(e));
}

void WebPlatform::OnResize(int width, int height) {
  size_ = {static_cast<float>(width), static_cast<float>(height)};
  // No event is queued for a new size; marking the scene dirty before waking lets the resumed loop
  // find it so.
  Scene::MarkDirty();
  Wake();
}

// The page's script calls these with the platform it was given.
extern "C" {
EMSCRIPTEN_KEEPALIVE void inlay_web_pointer(WebPlatform* p, int kind, int phase, double id, int button, float x, float y) {
  // `id` arrives as a double, the type of a JavaScript number, and is exact for whole numbers up
  // to 2^53. `kind` and `phase` are cast unchecked, so the script must send the numbers of the
  // enum values.
  p->OnPointer(static_cast<PointerKind>(kind), static_cast<PointerPhase>(phase), static_cast<int64_t>(id), button, x, y);
}
EMSCRIPTEN_KEEPALIVE void inlay_web_wheel(WebPlatform* p, float dy) { p->OnWheel(dy); }
// The characters are copied into a std::string for the call, so the script may release its buffer
// afterwards.
EMSCRIPTEN_KEEPALIVE void inlay_web_key(WebPlatform* p, const char* name, int modifiers) { p->OnKey(name, modifiers); }
EMSCRIPTEN_KEEPALIVE void inlay_web_clipboard(WebPlatform* p, const char* utf8) { p->OnClipboard(utf8); }
EMSCRIPTEN_KEEPALIVE void inlay_web_pad(WebPlatform* p, const char* button, int down) { p->OnPad(button, down != 0); }
EMSCRIPTEN_KEEPALIVE void inlay_web_text(WebPlatform* p, const char* utf8) { p->OnText(utf8); }
EMSCRIPTEN_KEEPALIVE void inlay_web_resize(WebPlatform* p, int width, int height) { p->OnResize(width, height); }
// A picture finished decoding after the frame that wanted it.
EMSCRIPTEN_KEEPALIVE void inlay_web_redraw(WebPlatform* p) {
  Scene::MarkDirty();
  p->Wake();
}
// A timer set by Sleep ran out.
EMSCRIPTEN_KEEPALIVE void inlay_web_wake(WebPlatform* p) { p->Wake(); }
}

}  // namespace engine::web

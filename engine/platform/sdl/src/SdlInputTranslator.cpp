/*
 * Maps one SDL event to at most one engine event. Each case fills a local event and breaks to the
 * append at the end, while a return drops the input. Mouse positions go through FromWindow and
 * finger positions are scaled by the drawable size, so SetGeometry must be called again whenever
 * the window or drawable size changes.
 */
#include "SdlInputTranslator.h"

#include <optional>

namespace engine::sdl {
namespace {

std::optional<int> ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    // Other buttons, such as the side ones, have no engine number and are dropped.
    default: return std::nullopt;
  }
}

// The modifiers held with a key; none for a modifier key itself.
int ModifiersOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LALT:
    case SDLK_RALT: return kNoModifier;
    default: break;
  }
  int modifiers = kNoModifier;
  // Each SDL mask covers the left and right key alike.
  if (key.mod & KMOD_CTRL) modifiers |= kCtrl;
  if (key.mod & KMOD_SHIFT) modifiers |= kShift;
  if (key.mod & KMOD_ALT) modifiers |= kAlt;
  return modifiers;
}

}  // namespace

void SdlInputTranslator::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  InputEvent event;
  switch (e.type) {
    case SDL_MOUSEMOTION:
      // Touch input comes through the finger events; SDL's mouse copies of it would double it.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      event.type = InputEvent::Type::Move;
      // With a scale of 2 and a drawable 1200 high, window point (100, 50) becomes (200, 1100).
      event.position = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const std::optional<int> button = ButtonOf(e.button.button);
      if (e.button.which == SDL_TOUCH_MOUSEID || !button) return;
      event.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::Down : InputEvent::Type::Up;
      event.button = *button;
      event.position = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      break;
    }
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
      event.type = InputEvent::Type::Wheel;
      // A flipped wheel reports the opposite sign, so it is turned back: -1.5 flipped gives 1.5.
      event.wheel = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
      // A purely sideways scroll has no vertical part and sends nothing.
      if (event.wheel == 0) return;
      break;
    case SDL_KEYDOWN: {
      const char* name = SDL_GetKeyName(e.key.keysym.sym);
      // SDL gives an empty name for a key it cannot name. Auto-repeated presses are not filtered,
      // so a held key sends its event again.
      if (!name || !*name) return;
      event.type = InputEvent::Type::Key;
      event.text = name;
      event.modifiers = ModifiersOf(e.key.keysym);
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
      event.type = InputEvent::Type::FocusLost;
      break;
    case SDL_TEXTINPUT:
      event.type = InputEvent::Type::Text;
      event.text = e.text.text;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // A touch pad that moves the cursor reports its fingers too, in pad coordinates; the
      // mouse events already carry that gesture.
      if (SDL_GetTouchDeviceType(e.tfinger.touchId) == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
      const std::optional<int> finger = fingers_.Of(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      // A finger without a number is ignored.
      if (!finger) return;
      event.type = InputEvent::Type::Touch;
      event.button = *finger;
      event.phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                    : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                             : TouchPhase::Moved;
      // Finger coordinates are fractions of the window from its upper left: on a 1000 by 800
      // drawable, (0.25, 0.25) becomes (250, 600).
      event.position = {e.tfinger.x * drawable_.x, drawable_.y - e.tfinger.y * drawable_.y};
      // Lifted only after its number was looked up, so the Ended event still carries it.
      if (e.type == SDL_FINGERUP) fingers_.Lift(*finger);
      break;
    }
    default:
      return;
  }
  out.push_back(std::move(event));
}

}  // namespace engine::sdl

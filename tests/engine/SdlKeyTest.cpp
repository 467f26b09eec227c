// Keys and focus as the desktop window delivers them: SDL's key events become named chords (a
// modifier key itself carries none), and a window losing its focus is input too.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input.h"
#include "engine/sdl/SdlPlatform.h"

namespace {

using engine::InputEvent;

class SdlKeys : public ::testing::Test {
 protected:
  SdlKeys() {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  std::vector<InputEvent> Delivered() {
    std::vector<InputEvent> events;
    window.PollEvents(events);
    return events;
  }
  static engine::sdl::WindowOptions Offscreen() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    return {400, 300, true, "", "Engine Test"};
  }

  engine::sdl::SdlPlatform window{Offscreen()};
};

TEST_F(SdlKeys, BecomeChordsWithTheirModifiers) {
  struct Case {
    SDL_Keycode key;
    Uint16 mod;
    const char* chord;
  };
  const Case cases[] = {
      {SDLK_z, KMOD_LCTRL, "Ctrl+Z"},
      {SDLK_z, KMOD_RCTRL | KMOD_LSHIFT, "Ctrl+Shift+Z"},
      {SDLK_y, KMOD_LCTRL | KMOD_NUM | KMOD_CAPS, "Ctrl+Y"},  // the lock keys are no modifiers
      {SDLK_ESCAPE, KMOD_NONE, "Escape"},
      {SDLK_LCTRL, KMOD_LCTRL, "Left Ctrl"},
      {SDLK_KP_PLUS, KMOD_RALT, "Alt+Keypad +"},
  };
  for (const Case& c : cases) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = c.key;
    e.key.keysym.mod = c.mod;
    SDL_PushEvent(&e);
    const std::vector<InputEvent> events = Delivered();
    ASSERT_EQ(events.size(), 1u) << c.chord;
    EXPECT_EQ(events[0].type, InputEvent::Type::Key);
    EXPECT_EQ(engine::KeyChordText({events[0].text, events[0].modifiers}), c.chord);
  }
}

TEST_F(SdlKeys, ALostFocusIsDelivered) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
  const std::vector<InputEvent> events = Delivered();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, InputEvent::Type::FocusLost);
}

}  // namespace

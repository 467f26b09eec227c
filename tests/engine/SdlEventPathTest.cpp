// The desktop window's event path, fed with SDL events as the system would send them: fingers
// become the engine's touches and drive its pointer, SDL's mouse copies of them are dropped,
// going to the background saves, a quit signal wakes a window waiting for events, and a window
// shown or uncovered keeps its picture while one that changes size draws anew.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Renderer.h"
#include "engine/sdl/QuitSignals.h"
#include "engine/sdl/SdlPlatform.h"
#include "support/TempDir.h"

namespace {

using engine::InputEvent;
using engine::InputFrame;
using engine::TouchPhase;
using engine::Vector2;

constexpr int kWidth = 400, kHeight = 300;

class SdlEventPath : public ::testing::Test {
 protected:
  SdlEventPath() {
    // A real display may have sent the new window events of its own.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  // The mouse events SDL makes of a touch, were its hint not turned off.
  static void MouseCopy(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = SDL_TOUCH_MOUSEID;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.which = SDL_TOUCH_MOUSEID;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  // One frame: what the window delivers, applied as the engine applies it.
  std::vector<InputEvent> Frame() {
    std::vector<InputEvent> events;
    window.PollEvents(events);
    input.BeginFrame();
    for (const InputEvent& e : events) input.Apply(e);
    return events;
  }

  static engine::sdl::WindowOptions Offscreen() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    return {kWidth, kHeight, true, "", "Engine Test"};
  }

  engine::sdl::SdlPlatform window{Offscreen()};
  InputFrame input;
};

TEST_F(SdlEventPath, TheFirstFingerPressesMovesAndReleasesThePointerAndMouseCopiesAreDropped) {
  Finger(SDL_FINGERDOWN, 70, 0.25f, 0.5f);
  MouseCopy(SDL_MOUSEMOTION, 100, 150);
  MouseCopy(SDL_MOUSEBUTTONDOWN, 100, 150);
  std::vector<InputEvent> events = Frame();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, InputEvent::Type::Touch);
  EXPECT_EQ(events[0].button, 0) << "fingers are numbered from 0";
  EXPECT_EQ(events[0].phase, TouchPhase::Began);
  EXPECT_EQ(events[0].position, Vector2(100, 150)) << "window coordinates, origin at the lower left";
  EXPECT_TRUE(input.down[0]);
  EXPECT_EQ(input.pointer, Vector2(100, 150));

  // A second finger comes down while the first moves: only the first moves the pointer.
  Finger(SDL_FINGERMOTION, 70, 0.5f, 0.25f);
  Finger(SDL_FINGERDOWN, 71, 0.9f, 0.9f);
  MouseCopy(SDL_MOUSEMOTION, 200, 75);
  events = Frame();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].button, 1);
  EXPECT_EQ(input.pointer, Vector2(200, 225));
  EXPECT_TRUE(input.held[0]);
  EXPECT_FALSE(input.down[0]);
  EXPECT_EQ(input.touches.size(), 2u);

  Finger(SDL_FINGERUP, 71, 0.9f, 0.9f);
  events = Frame();
  EXPECT_TRUE(input.held[0]) << "the second finger lifting releases nothing";

  Finger(SDL_FINGERUP, 70, 0.75f, 0.25f);
  MouseCopy(SDL_MOUSEBUTTONUP, 300, 75);
  events = Frame();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(input.up[0]);
  EXPECT_FALSE(input.held[0]);
  EXPECT_EQ(input.pointer, Vector2(300, 225));
  EXPECT_TRUE(input.pointerIsTouch);

  // The mouse takes the pointer back as soon as it moves.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 10;
  motion.motion.y = 20;
  SDL_PushEvent(&motion);
  Frame();
  EXPECT_EQ(input.pointer, Vector2(10, 280));
  EXPECT_FALSE(input.pointerIsTouch);
}

TEST_F(SdlEventPath, GoingToTheBackgroundSavesAndTheSystemEndingTheAppQuits) {
  testsupport::TempDir data;
  engine::PlayerPrefs::Open(data.path(), "prefs.json");
  engine::PlayerPrefs::SetInt("LevelStar", 104);
  SDL_Event e{};
  e.type = SDL_APP_WILLENTERBACKGROUND;
  SDL_PushEvent(&e);
  Frame();
  EXPECT_EQ(nlohmann::json::parse(data.Read("prefs.json"))["LevelStar"], 104);
  EXPECT_FALSE(engine::Application::QuitRequested()) << "the game goes on in the background";

  e.type = SDL_APP_TERMINATING;
  SDL_PushEvent(&e);
  Frame();
  EXPECT_TRUE(engine::Application::QuitRequested());
  engine::Application::ClearQuit();
  engine::PlayerPrefs::Reset();
}

TEST_F(SdlEventPath, AShownOrUncoveredWindowKeepsItsPictureAndANewSizeLosesIt) {
  engine::Renderer& renderer = *window.renderer();
  renderer.BeginFrame(window.ScreenSize(), engine::Color::White());
  renderer.EndFrame();
  window.Present();
  ASSERT_TRUE(renderer.PictureIntact());
  struct Case {
    Uint8 event;
    bool kept;
  };
  for (const Case c : {Case{SDL_WINDOWEVENT_SHOWN, true}, Case{SDL_WINDOWEVENT_EXPOSED, true},
                       Case{SDL_WINDOWEVENT_SIZE_CHANGED, false}}) {
    SCOPED_TRACE(static_cast<int>(c.event));
    renderer.BeginFrame(window.ScreenSize(), engine::Color::White());
    renderer.EndFrame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = c.event;
    SDL_PushEvent(&e);
    Frame();
    EXPECT_EQ(renderer.PictureIntact(), c.kept);
  }
}

// A controller plugged in while the game runs: its buttons arrive by SDL's names, and pulling
// it out with a button down releases that button.
TEST_F(SdlEventPath, AControllerPluggedInWhileRunningPressesButtonsAndReleasesThemWhenPulledOut) {
  // The offscreen window never has the focus, without which SDL holds a controller's buttons back.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(device, 0) << SDL_GetError();
  Frame();  // the window opens it as it arrives
  SDL_Joystick* stick = SDL_JoystickOpen(device);
  ASSERT_NE(stick, nullptr) << SDL_GetError();
  const auto pressed = [&](SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(stick, button, down ? SDL_PRESSED : SDL_RELEASED);
    SDL_JoystickUpdate();
    return Frame();
  };
  std::vector<InputEvent> events = pressed(SDL_CONTROLLER_BUTTON_A, true);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, InputEvent::Type::PadDown);
  EXPECT_EQ(events[0].text, "a");
  events = pressed(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].text, "dpleft");
  events = pressed(SDL_CONTROLLER_BUTTON_A, false);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, InputEvent::Type::PadUp);
  EXPECT_EQ(input.padHeld, std::vector<std::string>{"dpleft"});

  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(device);
  Frame();
  EXPECT_TRUE(input.padHeld.empty()) << "the pulled controller's button is released";
  SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

// The idle window waits for events with no end in sight; a signal must still reach the loop.
TEST_F(SdlEventPath, AQuitSignalWakesTheWindowFromAWaitWithoutEnd) {
  constexpr double kHour = 3600;
  engine::sdl::QuitSignals signals([this] { window.Wake(); });
  std::thread sender([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    kill(getpid(), SIGTERM);
  });
  const auto start = std::chrono::steady_clock::now();
  window.WaitForEvents(kHour);
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  sender.join();
  EXPECT_TRUE(engine::sdl::QuitSignals::Received());
  EXPECT_LT(waited, kHour / 2) << "the wait ended by the wake-up, not by its time";
}

}  // namespace

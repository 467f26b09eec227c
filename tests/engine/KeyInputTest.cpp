// Keys with their modifiers: the game asks for a key with any modifiers or with exactly some.
#include <gtest/gtest.h>

#include "engine/Input.h"

namespace {

TEST(KeyInput, AKeyIsDownWithAnyModifiersOrWithExactlyTheOnesAskedFor) {
  engine::InputFrame& frame = engine::Input::Current();
  frame.BeginFrame();
  frame.Apply({.type = engine::InputEvent::Type::Key, .text = "Z", .modifiers = engine::kCtrl | engine::kShift});
  frame.Apply({.type = engine::InputEvent::Type::FocusLost});
  EXPECT_TRUE(engine::Input::GetKeyDown("Z"));
  EXPECT_TRUE(engine::Input::GetKeyDown("Z", engine::kCtrl | engine::kShift));
  EXPECT_FALSE(engine::Input::GetKeyDown("Z", engine::kCtrl));
  EXPECT_FALSE(engine::Input::GetKeyDown("Y"));
  EXPECT_TRUE(frame.focusLost);
  frame.BeginFrame();
  EXPECT_FALSE(engine::Input::GetKeyDown("Z"));
  EXPECT_FALSE(frame.focusLost);
}

// A press shows for its frame; the button stays held until its release, or until the window
// loses the focus and with it the releases.
TEST(PadInput, AButtonIsDownForItsFrameAndHeldUntilReleased) {
  using Type = engine::InputEvent::Type;
  using engine::Input;
  engine::InputFrame& frame = Input::Current();
  frame.BeginFrame();
  frame.Apply({.type = Type::PadDown, .text = "a"});
  frame.Apply({.type = Type::PadDown, .text = "dpup"});
  frame.Apply({.type = Type::PadUp, .text = "dpup"});
  EXPECT_TRUE(Input::GetPadButtonDown("a"));
  EXPECT_TRUE(Input::GetPadButtonDown("dpup"));  // a press and release in one frame still counts
  EXPECT_TRUE(Input::GetPadButton("a"));
  EXPECT_FALSE(Input::GetPadButton("dpup"));
  frame.BeginFrame();
  EXPECT_FALSE(Input::GetPadButtonDown("a"));
  EXPECT_TRUE(Input::GetPadButton("a"));
  frame.Apply({.type = Type::FocusLost});
  EXPECT_FALSE(Input::GetPadButton("a"));
}

}  // namespace

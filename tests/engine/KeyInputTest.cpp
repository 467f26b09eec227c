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

}  // namespace

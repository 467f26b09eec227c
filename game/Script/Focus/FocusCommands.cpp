/*
 * Matches the frame's key and pad presses against one table of bindings and returns the commands
 * found. Key presses come first and pad presses after them, each kind in the order the input frame
 * lists it.
 */
#include "Script/Focus/FocusCommands.h"

#include <string_view>

#include "engine/Input.h"

namespace FocusCommands {
namespace {

struct Binding {
  Command command;
  std::string_view key;  // SDL's key name
  int modifiers;
  std::string_view padButton;
};

// One line per command and input; a command may have several.
constexpr Binding kBindings[] = {
    {Command::Up, "Up", engine::kNoModifier, "dpup"},
    {Command::Down, "Down", engine::kNoModifier, "dpdown"},
    {Command::Left, "Left", engine::kNoModifier, "dpleft"},
    {Command::Right, "Right", engine::kNoModifier, "dpright"},
    {Command::Pick, "Return", engine::kNoModifier, "a"},
    {Command::Pick, "Keypad Enter", engine::kNoModifier, ""},
    {Command::Pick, "Space", engine::kNoModifier, ""},
    {Command::Turn, "R", engine::kNoModifier, "y"},
    {Command::Cancel, "Escape", engine::kNoModifier, "b"},
    {Command::NextGroup, "Tab", engine::kNoModifier, "rightshoulder"},
    {Command::PreviousGroup, "Tab", engine::kShift, "leftshoulder"},
};

}  // namespace

bool IsMove(Command command) {
  return command == Command::Up || command == Command::Down || command == Command::Left || command == Command::Right;
}

std::vector<Command> ThisFrame(bool keysFree) {
  std::vector<Command> commands;
  const engine::InputFrame& frame = engine::Input::Current();
  if (keysFree) {
    for (const engine::KeyChord& key : frame.keysDown) {
      for (const Binding& b : kBindings) {
        // Modifiers must match exactly, which is what tells the two Tab rows apart: Tab with Shift
        // gives PreviousGroup alone, and Shift with R gives nothing.
        if (key.name == b.key && key.modifiers == b.modifiers) commands.push_back(b.command);
      }
    }
  }
  for (const std::string& button : frame.padDown) {
    for (const Binding& b : kBindings) {
      // Rows without a pad button, such as Space, hold an empty name and are passed over, so they
      // can be reached by key only.
      if (!b.padButton.empty() && button == b.padButton) commands.push_back(b.command);
    }
  }
  return commands;
}

}  // namespace FocusCommands

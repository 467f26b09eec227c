// What the keyboard and a game controller ask of the focus this frame: the arrow keys or the
// d-pad move it, Enter or A picks up and places, R or Y turns, Escape or B cancels, Tab or the
// shoulder buttons switch between the list, the board and the screen's buttons.
#pragma once

#include <vector>

namespace FocusCommands {

enum class Command { Up, Down, Left, Right, Pick, Turn, Cancel, NextGroup, PreviousGroup };

bool IsMove(Command command);
// In the order they came; the keys are left out while a text field takes them.
std::vector<Command> ThisFrame(bool keysFree);

}  // namespace FocusCommands

// The primary pointer as the hand needs it, the same for the mouse and the first finger: a
// press, a release, whether it is down, and a second press (the secondary button, or another
// finger) that cancels a drag.
#pragma once

namespace PointerGestures {

bool PrimaryPressed();
bool PrimaryReleased();
bool PrimaryHeld();
bool SecondPress();
// The press being released lies on a control (a button, toggle, slider, field or drop-down)
// other than an item button of the list.
bool PressIsOnControl();

}  // namespace PointerGestures

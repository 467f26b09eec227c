// Whether a focused text field takes the keyboard now: shortcuts and the keyboard's focus then
// leave the keys to it.
#pragma once

bool TypingInAField();

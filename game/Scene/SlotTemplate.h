// The slot template "Slot": the slot art whose colour the board paints, a faint coordinate label,
// and four quarter sectors that take the pointer.
#pragma once

inline constexpr const char* kSlotTemplatePath = "Slot";

void RegisterSlotTemplate();

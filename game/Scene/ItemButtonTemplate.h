// The item button template "ItemButtonPrefab": the button pool's copies of it bear the name
// "ItemButtonPrefab(Clone)", by which the tutorial finds its button.
#pragma once

inline constexpr const char* kItemButtonTemplatePath = "ItemButtonPrefab";

void RegisterItemButtonTemplate();

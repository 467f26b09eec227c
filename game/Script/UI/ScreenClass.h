// Whether the game runs on a compact screen: a phone, whose shorter side is under 500 CSS
// pixels (390 held sideways, say), where the regular layout's touch targets would come out
// about 32 CSS pixels across rather than a finger's 48. Tablets and desktop windows are regular.
#pragma once

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

inline constexpr float kCompactScreenShortSide = 500;

// Makes `canvas` tell compact screens from regular ones by the rule above.
void TellCompactScreens(engine::Canvas& canvas);
// Whether the root canvas above `object` is on a compact screen (false outside a canvas).
bool IsOnCompactScreen(const engine::GameObject& object);

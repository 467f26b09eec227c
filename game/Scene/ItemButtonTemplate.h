// The item button template "ItemButtonPrefab": the button pool's copies of it bear the name
// "ItemButtonPrefab(Clone)", by which the tutorial finds its button.
#pragma once

namespace engine {
class GameObject;
}
class ObjectPoolScript;

inline constexpr const char* kItemButtonTemplatePath = "ItemButtonPrefab";

void RegisterItemButtonTemplate();
// The item list's pool of buttons, "ItemButtonPool" filling `canvas`, lending copies of the
// registered template.
ObjectPoolScript& AddItemButtonPool(engine::GameObject& canvas);

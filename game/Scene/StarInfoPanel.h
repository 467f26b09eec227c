// The star panel "StarInfoUI" in the top right corner, above the menu and the play area: the
// star "Star" that flying stars head for, the balance and the add-star button.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Text;
}
class StarInfoUI;

// The panel's size and its distance from the canvas's top and right edges. Screens that a
// player opens keep their cards left of kStarPanelLeftOfRightEdge, so the panel covers none.
inline constexpr engine::Vector2 kStarPanelSize{300, 104};
inline constexpr float kStarPanelMargin = 12;
inline constexpr float kStarPanelLeftOfRightEdge = kStarPanelMargin + kStarPanelSize.x;
// The panel's own drawing layer; the star flying to it is drawn one above.
inline constexpr int kStarPanelSortingOrder = 1;
// On a phone the panel sits in the top left corner; what goes under it starts this far below
// the screen's top edge.
inline constexpr float kCompactBelowStarPanel = 190;

struct StarInfoPanel {
  engine::Ref<StarInfoUI> panel;
  engine::Ref<engine::Text> balance;  // "ImageBg/TextStarInfo"
};

StarInfoPanel BuildStarInfoPanel(engine::GameObject& canvas);

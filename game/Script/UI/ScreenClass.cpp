/*
 * Sets the short-side limit on a canvas and answers from an object's topmost ancestor whether that
 * limit makes the screen compact.
 */
#include "Script/UI/ScreenClass.h"

#include "engine/GameObject.h"
#include "engine/Ui/Canvas.h"

void TellCompactScreens(engine::Canvas& canvas) {
  canvas.compactBelowShortSide = kCompactScreenShortSide;
}

bool IsOnCompactScreen(const engine::GameObject& object) {
  const engine::GameObject* root = &object;
  while (root->parent()) root = root->parent();
  // Only the root is asked, so a canvas nested further down has no say.
  const auto* canvas = root->GetComponent<engine::Canvas>();
  return canvas && canvas->compact();
}

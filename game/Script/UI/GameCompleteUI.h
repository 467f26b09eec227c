// The end of the last level: congratulations, the stars the player has, and the way back to
// the menu.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class GameCompleteUI : public engine::Cloneable<GameCompleteUI> {
 public:
  void Start() override;

 private:
  engine::Ref<engine::Text> _TextBody;
  engine::Ref<engine::Text> _TextStars;
  engine::Ref<engine::Button> _BtnMenu;
};

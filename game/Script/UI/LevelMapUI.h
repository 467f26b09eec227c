// The level map: every level of the game, open up to the level reached and locked beyond it,
// with the best stars earned on each; a press on an open level plays it, Back returns to the
// main menu.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
}

class LevelMapUI : public engine::Cloneable<LevelMapUI> {
 public:
  engine::Ref<engine::Button> _BtnBack;

  void Start() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  // For the state dump: the level reached and each level's button, whether it is open and its
  // best stars, as stored (so also while the map is not shown).
  static nlohmann::json State();
};

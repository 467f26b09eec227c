// The star panel: the star balance and a "+" button that says how stars are earned.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class StarInfoUI : public engine::Cloneable<StarInfoUI> {
 public:
  engine::Ref<engine::Text> _TextStarInfo;
  engine::Ref<engine::Button> _BtnAddStar;

  void Start() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  // Shows the current star balance.
  void SetStartInfo();
};

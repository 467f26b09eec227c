// A clickable selectable: press and release over it invoke `onClick`.
#pragma once

#include "engine/Ui/Event.h"
#include "engine/Ui/Selectable.h"

namespace engine {

class Button : public Cloneable<Button, Selectable>, public PointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine

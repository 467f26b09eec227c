// Lets scene code react to the pointer entering and leaving an object, as a button's click
// listeners react to a click.
#pragma once

#include "engine/Component.h"
#include "engine/Ui/Event.h"
#include "engine/Ui/PointerEvents.h"

class HoverEvents : public engine::Cloneable<HoverEvents>,
                    public engine::PointerEnterHandler,
                    public engine::PointerExitHandler {
 public:
  engine::Event<> onPointerEnter;
  engine::Event<> onPointerExit;

  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
};

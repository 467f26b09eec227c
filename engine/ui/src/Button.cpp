/*
 * Runs the onClick listeners on a click, but only while the button is interactable.
 */
#include "engine/Ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.InvokeFor(*this, "onClick");
}

}  // namespace engine

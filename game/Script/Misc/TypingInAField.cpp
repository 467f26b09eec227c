/*
 * Goes from the event system to the selected object to its InputField, and a null at any step
 * gives false.
 */
#include "Script/Misc/TypingInAField.h"

#include "engine/Ui/EventSystem.h"
#include "engine/Ui/InputField.h"

bool TypingInAField() {
  const engine::EventSystem* events = engine::EventSystem::current();
  const engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  const engine::InputField* field = selected ? selected->GetComponent<engine::InputField>() : nullptr;
  return field && field->isFocused();
}

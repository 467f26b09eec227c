/*
 * Holds an on/off state, shows it by fading a checkmark, and keeps its group informed. Every
 * change of state runs through Set, whose order matters: state, checkmark, group, then listeners.
 * An enabled toggle is registered with its group, and a disabled one is not.
 */
#include "engine/Ui/Toggle.h"

#include "engine/Ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  isOn_ = on;
  ShowCheckmark();
  // Done before the toggle's own listeners run, so they find the other members already off.
  // Turning off does not call the group, which keeps the two from calling each other in circles.
  if (on && group_ && isActiveAndEnabled()) group_->NotifyToggleOn(*this);
  if (notify) onValueChanged.InvokeFor(*this, "onValueChanged", on);
}

void Toggle::ShowCheckmark() const {
  if (Graphic* g = graphic.Get()) g->SetFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_.Get() == group) return;
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = group;
  // An inactive toggle only remembers the group here; OnEnable registers it later.
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  // In a group that must keep one toggle on, the one that is on stays on.
  if (isOn_ && group_ && !group_->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowCheckmark();
  if (ToggleGroup* g = group_.Get()) g->RegisterToggle(*this);
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
}

void Toggle::VisitReferences(ReferenceVisitor& visit) {
  Selectable::VisitReferences(visit);
  visit(graphic);
  visit(group_);
}

}  // namespace engine

// An on/off selectable. A click flips it; the checkmark graphic shows while it is on. In a
// ToggleGroup, turning one on turns the others off.
#pragma once

#include "engine/Ui/Event.h"
#include "engine/Ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable>, public PointerClickHandler {
 public:
  Ref<Graphic> graphic;  // the checkmark
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;
  void VisitReferences(ReferenceVisitor& visit) override;

 private:
  void Set(bool on, bool notify);
  void ShowCheckmark() const;

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine

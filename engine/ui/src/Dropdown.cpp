/*
 * Keeps the options and the chosen index, shows the chosen caption, and opens or closes a list
 * built by DropdownList. Changes to the options or the value refresh the caption, and Set keeps
 * the index within the options, or at 0 when there are none.
 */
#include "engine/Ui/Dropdown.h"

#include <algorithm>

#include "DropdownList.h"
#include "engine/Scene.h"

namespace engine {

void Dropdown::AddOptions(const std::vector<std::string>& captions) {
  for (const std::string& caption : captions) options_.push_back({caption});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool notify) {
  // With 3 options, 7 becomes 2; with none the upper bound is held at 0, because clamp needs a low
  // bound not above the high one.
  int clamped = std::clamp(v, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  // Choosing the present value again sends no event.
  if (clamped == value_) return;
  value_ = clamped;
  RefreshShownValue();
  if (notify) onValueChanged.InvokeFor(*this, "onValueChanged", value_);
}

void Dropdown::RefreshShownValue() {
  Text* caption = captionText.Get();
  if (!caption) return;
  caption->SetText(options_.empty() ? std::string() : options_[value_].text);
}

void Dropdown::Show() {
  if (IsExpanded() || !isActiveAndEnabled()) return;
  list_ = DropdownList::Build(*this);
}

void Dropdown::Hide() {
  if (GameObject* list = list_.Get()) Destroy(list);
  list_ = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  if (IsExpanded()) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The list hangs from the topmost object, so disabling the drop-down alone would leave it on
  // screen.
  Hide();
}

void Dropdown::VisitReferences(ReferenceVisitor& visit) {
  Selectable::VisitReferences(visit);
  visit(captionText);
  // An open list belongs to the original.
  list_ = nullptr;
}

}  // namespace engine

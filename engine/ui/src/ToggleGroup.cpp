/*
 * Keeps a list of member toggles and switches the others off when one turns on. Toggles register
 * and unregister themselves, and each such call also drops entries whose toggle is gone.
 */
#include "engine/Ui/ToggleGroup.h"

#include <algorithm>

#include "engine/Ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  // A toggle may register again, as on enabling after SetGroup, without being listed twice.
  if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
  // Copied: turning a member off runs its listeners, which may change the membership.
  std::vector<Ref<Toggle>> members = toggles_;
  for (const Ref<Toggle>& t : members) {
    // Fetched anew at each step, since a listener run by an earlier one may have destroyed this
    // member.
    if (Toggle* other = t.Get(); other && other != &toggle) other->SetIsOn(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

}  // namespace engine

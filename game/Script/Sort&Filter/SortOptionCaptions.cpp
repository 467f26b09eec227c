/*
 * Show and OnEnable both end in Apply, which replaces all options with the current texts of keys.
 */
#include "Script/Sort&Filter/SortOptionCaptions.h"

#include "Script/Misc/Require.h"
#include "Script/UI/NewTable.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Ui/Dropdown.h"

void SortOptionCaptions::Show(std::vector<std::string> newKeys) {
  keys = std::move(newKeys);
  Apply();
}

void SortOptionCaptions::OnEnable() {
  localeChanged_ = engine::LocalizationSettings::OnLocaleChanged([this] { Apply(); });
  Apply();
}

void SortOptionCaptions::OnDisable() { localeChanged_ = {}; }

void SortOptionCaptions::Apply() {
  engine::Dropdown& dropdown = RequireComponent<engine::Dropdown>(gameObject());
  std::vector<std::string> captions;
  captions.reserve(keys.size());
  for (const std::string& key : keys) captions.push_back(NewTableText(key));
  // New captions for the same options: the chosen sort type is kept and nobody is told.
  const int chosen = dropdown.value();
  // The value is read before this line, since an emptied drop-down has no option for it to point
  // to. Option 5 is then option 5 again under its new caption.
  dropdown.ClearOptions();
  dropdown.AddOptions(captions);
  dropdown.SetValueWithoutNotify(chosen);
}

#include "Script/UI/LocalizedCaption.h"

#include "Script/Misc/Require.h"
#include "Script/UI/NewTable.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Ui/Text.h"

LocalizedCaption& LocalizedCaption::Of(const engine::Text& label) {
  return RequireComponent<LocalizedCaption>(label.gameObject());
}

void LocalizedCaption::Show(std::string newKey, std::string newSuffix) {
  key = std::move(newKey);
  suffix = std::move(newSuffix);
  Apply();
}

void LocalizedCaption::OnEnable() { Apply(); }

void LocalizedCaption::Update() {
  if (engine::LocalizationSettings::SelectedLocale() != appliedLocale_) Apply();
}

void LocalizedCaption::Apply() {
  appliedLocale_ = engine::LocalizationSettings::SelectedLocale();
  auto* label = gameObject().GetComponent<engine::Text>();
  if (!label) return;
  // An empty key is no entry of the table: asking for it would only log a missing key.
  label->SetText((key.empty() ? std::string() : NewTableText(key)) + suffix);
}

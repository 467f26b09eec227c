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

void LocalizedCaption::OnEnable() {
  localeChanged_ = engine::LocalizationSettings::OnLocaleChanged([this] { Apply(); });
  Apply();
}

void LocalizedCaption::OnDisable() { localeChanged_ = {}; }

void LocalizedCaption::Apply() {
  auto* label = gameObject().GetComponent<engine::Text>();
  if (!label) return;
  // An empty key is no entry of the table: asking for it would only log a missing key.
  label->SetText((key.empty() ? std::string() : NewTableText(key)) + suffix);
}

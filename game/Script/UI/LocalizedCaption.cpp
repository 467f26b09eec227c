#include "Script/UI/LocalizedCaption.h"

#include "Script/UI/NewTable.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Ui/Text.h"

void LocalizedCaption::OnEnable() { Apply(); }

void LocalizedCaption::Update() {
  if (engine::LocalizationSettings::SelectedLocale() != appliedLocale_) Apply();
}

void LocalizedCaption::Apply() {
  appliedLocale_ = engine::LocalizationSettings::SelectedLocale();
  if (auto* label = gameObject().GetComponent<engine::Text>()) label->SetText(NewTableText(key));
}

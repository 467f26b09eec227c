// A fixed caption of a screen (a button's label, a heading): the text of its key in the string
// table, fetched when the label is shown and again after the player picks another language.
#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
struct Locale;
}

class LocalizedCaption : public engine::Cloneable<LocalizedCaption> {
 public:
  std::string key;

  void OnEnable() override;
  void Update() override;

 private:
  void Apply();

  // The locale the text was fetched in; only compared, never read.
  const engine::Locale* appliedLocale_ = nullptr;
};

// The sort drop-down's option captions: the string-table entries of its keys, fetched when the
// drop-down is shown and again after the player picks another language. The chosen order stays.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
struct Locale;
}

class SortOptionCaptions : public engine::Cloneable<SortOptionCaptions> {
 public:
  std::vector<std::string> keys;  // one per option, in the drop-down's order

  // Makes the options the entries of `newKeys` at once.
  void Show(std::vector<std::string> newKeys);

  void OnEnable() override;
  void Update() override;

 private:
  void Apply();

  // The locale the captions were fetched in; only compared, never read.
  const engine::Locale* appliedLocale_ = nullptr;
};

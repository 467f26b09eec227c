// The sort drop-down's option captions: the string-table entries of its keys, fetched when the
// drop-down is shown and again after the player picks another language. The chosen order stays.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Subscription.h"

class SortOptionCaptions : public engine::Cloneable<SortOptionCaptions> {
 public:
  std::vector<std::string> keys;  // one per option, in the drop-down's order

  // Makes the options the entries of `newKeys` at once.
  void Show(std::vector<std::string> newKeys);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply();

  engine::Subscription localeChanged_;  // while enabled
};

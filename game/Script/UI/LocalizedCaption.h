// A caption of the interface (a button's label, a heading, a block's name): the text of its key
// in the string table, fetched when the label is shown and again after the player picks another
// language. Game code that changes what a label says gives it a new key here rather than
// writing the text, so the label keeps following the language.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Subscription.h"

namespace engine {
class Text;
}  // namespace engine

class LocalizedCaption : public engine::Cloneable<LocalizedCaption> {
 public:
  std::string key;     // empty: no text
  std::string suffix;  // shown after the entry as it is, e.g. a level number

  // The caption on `label`'s object; throws engine::MissingReference when it has none.
  static LocalizedCaption& Of(const engine::Text& label);

  // Shows the entry of `newKey` followed by `newSuffix` at once.
  void Show(std::string newKey, std::string newSuffix = {});

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply();

  engine::Subscription localeChanged_;  // while enabled
};

// Collation in the browser: the page's Intl.Collator for the language asked for.
#pragma once

#include "engine/Collator.h"

namespace engine::web {

class WebCollator : public Collator {
 public:
  int Compare(std::string_view locale, std::string_view a, std::string_view b) const override;
};

}  // namespace engine::web

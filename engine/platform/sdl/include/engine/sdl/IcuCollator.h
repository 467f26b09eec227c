// The desktop's collation, by ICU: one ICU collator per locale, made when that locale is first
// compared in and kept. A locale ICU does not know compares as its root collation does.
#pragma once

#include <memory>

#include "engine/Collator.h"

namespace engine::sdl {

class IcuCollator final : public Collator {
 public:
  IcuCollator();
  ~IcuCollator() override;

  int Compare(std::string_view locale, std::string_view a, std::string_view b) const override;

 private:
  struct Collators;  // ICU's, by locale
  std::unique_ptr<Collators> collators_;
};

}  // namespace engine::sdl

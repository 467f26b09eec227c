// Orders text the way readers of a language expect: their alphabet and accents, pinyin for
// Chinese. The engine core has no collation of its own; a backend installs one (ICU on the
// desktop, the browser's Intl.Collator there). Until one is installed, text compares by code
// point.
#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Collator {
 public:
  virtual ~Collator() = default;
  // Negative, zero or positive as UTF-8 `a` sorts before, with or after `b` for readers of
  // `locale`, a BCP 47 tag such as "ru" or "zh-Hans".
  virtual int Compare(std::string_view locale, std::string_view a, std::string_view b) const = 0;

  static const Collator& Current();
  // nullptr: back to code point order.
  static void Install(std::unique_ptr<Collator> collator);
};

}  // namespace engine

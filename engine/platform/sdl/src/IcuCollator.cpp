/*
 * Compares strings in a locale's own order with ICU, making one collator per locale on first use
 * and keeping it. Whenever ICU cannot help, the comparison falls back to the plain byte order of
 * the UTF-8 text, which equals code point order.
 */
#include "engine/sdl/IcuCollator.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <map>
#include <string>

#include "engine/Log.h"

namespace engine::sdl {
namespace {

// Wraps the bytes without copying, so the text must outlive the call that uses the piece.
icu::StringPiece Piece(std::string_view text) { return {text.data(), static_cast<int32_t>(text.size())}; }

}  // namespace

struct IcuCollator::Collators {
  // nullptr for a locale ICU could make no collator for: it compares by code point.
  const icu::Collator* For(std::string_view locale) {
    if (auto it = byLocale.find(locale); it != byLocale.end()) return it->second.get();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale = icu::Locale::forLanguageTag(Piece(locale), status);
    std::unique_ptr<icu::Collator> collator;
    // ICU's warnings count as success: a locale that falls back to a more general collation still
    // gets its collator, and nothing is logged.
    if (U_SUCCESS(status)) collator.reset(icu::Collator::createInstance(icuLocale, status));
    if (U_FAILURE(status)) {
      Log::Warning("No collation for \"" + std::string(locale) + "\" (" + u_errorName(status) + "); ordering by code point");
      collator.reset();
    }
    // Null is stored as well, so a failed locale is tried and logged once.
    return byLocale.emplace(std::string(locale), std::move(collator)).first->second.get();
  }

  std::map<std::string, std::unique_ptr<icu::Collator>, std::less<>> byLocale;
};

IcuCollator::IcuCollator() : collators_(std::make_unique<Collators>()) {}
// Defined here because destroying the collators needs the complete Collators type.
IcuCollator::~IcuCollator() = default;

int IcuCollator::Compare(std::string_view locale, std::string_view a, std::string_view b) const {
  const icu::Collator* collator = collators_->For(locale);
  if (!collator) return a.compare(b);
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult result = collator->compareUTF8(Piece(a), Piece(b), status);
  // ICU's result is -1, 0 or 1, while the fallback promises only its sign, so callers should test
  // the sign alone.
  return U_SUCCESS(status) ? result : a.compare(b);
}

}  // namespace engine::sdl

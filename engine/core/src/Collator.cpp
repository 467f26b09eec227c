/*
 * Chooses the string ordering for the current context: the installed collator if there is one,
 * otherwise a plain byte comparison. Installing null brings the fallback back, and installing
 * anything ends the life of the collator that Current() returned before.
 */
#include "engine/Collator.h"

#include "engine/Context.h"

namespace engine {
namespace {

// UTF-8 compared byte by byte orders by code point.
class CodePointCollator final : public Collator {
 public:
  // The first argument is ignored, and capitals sort before small letters: "Z" (0x5A) comes before
  // "a" (0x61).
  int Compare(std::string_view, std::string_view a, std::string_view b) const override { return a.compare(b); }
};

struct CollatorState {
  std::unique_ptr<Collator> installed;
  CodePointCollator codePoints;
};

CollatorState& State() { return Context::Current().Get<CollatorState>(); }

}  // namespace

const Collator& Collator::Current() {
  const CollatorState& s = State();
  if (s.installed) return *s.installed;
  return s.codePoints;
}

void Collator::Install(std::unique_ptr<Collator> collator) { State().installed = std::move(collator); }

}  // namespace engine

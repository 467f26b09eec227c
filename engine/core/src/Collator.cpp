#include "engine/Collator.h"

namespace engine {
namespace {

// UTF-8 compared byte by byte orders by code point.
class CodePointCollator final : public Collator {
 public:
  int Compare(std::string_view, std::string_view a, std::string_view b) const override { return a.compare(b); }
};

std::unique_ptr<Collator>& Installed() {
  static std::unique_ptr<Collator> installed;
  return installed;
}

}  // namespace

const Collator& Collator::Current() {
  static const CodePointCollator codePoints;
  const std::unique_ptr<Collator>& installed = Installed();
  if (installed) return *installed;
  return codePoints;
}

void Collator::Install(std::unique_ptr<Collator> collator) { Installed() = std::move(collator); }

}  // namespace engine

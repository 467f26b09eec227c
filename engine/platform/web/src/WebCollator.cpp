/*
 * Compares two strings by handing them to the page's collator and returning its answer unchanged.
 */
#include "WebCollator.h"

#include <emscripten.h>

namespace engine::web {
namespace {

// clang-format off
EM_JS(int, CollatorCompare, (const char* locale, int localeLength, const char* a, int aLength, const char* b,
                             int bLength), {
  return Module.inlayCollator.compare(UTF8ToString(locale, localeLength), UTF8ToString(a, aLength),
                                      UTF8ToString(b, bLength));
});
// clang-format on

}  // namespace

int WebCollator::Compare(std::string_view locale, std::string_view a, std::string_view b) const {
  // Each view travels with its length in bytes, since it need not end in a zero; the script turns
  // all three into JavaScript strings during the call.
  return CollatorCompare(locale.data(), static_cast<int>(locale.size()), a.data(), static_cast<int>(a.size()),
                         b.data(), static_cast<int>(b.size()));
}

}  // namespace engine::web

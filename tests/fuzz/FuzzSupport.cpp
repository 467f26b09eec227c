#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"

namespace fuzzsupport {

void QuietLog() {
  engine::Log::SetConsole(false);
  engine::Log::SetFile("");
}

void Check(bool condition, std::string_view what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzzsupport

#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Context.h"
#include "engine/Log.h"

namespace fuzzsupport {
namespace {
// The fuzzing run is one long game: one context for every input.
engine::Context& RunContext() {
  static engine::Context context;
  return context;
}
}  // namespace

void Check(bool condition, std::string_view what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzzsupport

// libFuzzer calls this once before the first input, on the thread that runs them all: the run's
// context, console off and no log file, so millions of
// runs neither flood the terminal nor grow a file. It sits beside Check, which every target uses,
// so every target links it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const engine::ContextScope scope(fuzzsupport::RunContext());
  engine::Log::SetConsole(false);
  engine::Log::SetFile("");
  return 0;
}

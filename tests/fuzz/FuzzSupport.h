// What every fuzz target shares: a quiet log, the engine's error guard as the game applies it,
// and a check that turns a broken promise of a reader into a crash the fuzzer records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

namespace fuzzsupport {

// The input as text, NUL bytes and all.
inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Runs `call` as the engine's guard runs a callback: a std::exception is the game reporting bad
// data, logged and survived. Anything else escapes and fails the run. Returns whether `call`
// finished without throwing.
template <class F>
bool Guarded(F&& call) {
  try {
    call();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Aborts with `what` when `condition` is false.
void Check(bool condition, std::string_view what);

}  // namespace fuzzsupport

// The one error guard around every callback: an exception is logged at error level with what
// was running, and the frame goes on with the next callback.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Component;

void RunGuarded(std::string_view what, const std::function<void()>& callback);
void LogCallbackFailure(std::string_view what, std::string_view message);
// "<Component type>.<callback> on '<object path>'"
std::string DescribeCallback(const Component& component, std::string_view callback);
// The readable name of a component's type, without namespaces.
std::string TypeName(const Component& component);

// The allocation-free form used on the per-frame paths: `describe` runs only on failure.
template <class F, class Describe>
void RunGuardedLazy(F&& callback, Describe&& describe) {
  try {
    callback();
  } catch (const std::exception& e) {
    LogCallbackFailure(describe(), e.what());
  } catch (...) {
    LogCallbackFailure(describe(), "unknown exception");
  }
}

// Runs one callback of a component inside the guard.
template <class F>
void RunComponentCallback(const Component& component, const char* callback, F&& f) {
  RunGuardedLazy(std::forward<F>(f), [&] { return DescribeCallback(component, callback); });
}

}  // namespace engine

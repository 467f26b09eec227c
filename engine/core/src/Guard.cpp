/*
 * Builds the log lines for callbacks that fail and names the component they belong to. RunGuarded
 * hands its label on as a function, so the text is built only if RunGuardedLazy asks for it.
 */
#include "engine/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

void LogCallbackFailure(std::string_view what, std::string_view message) {
  std::string line(what);
  line += ": ";
  line += message;
  Log::Error(line);
}

void RunGuarded(std::string_view what, const std::function<void()>& callback) {
  RunGuardedLazy(callback, [&] { return std::string(what); });
}

std::string TypeName(const Component& component) {
  // typeid on a reference gives the dynamic type, so the derived class is named.
  const char* mangled = typeid(component).name();
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free; if it fails, the mangled name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
  return name;
}

// Gives text such as "Door.Update on 'Hall/Door'". The component must already have an owner.
std::string DescribeCallback(const Component& component, std::string_view callback) {
  std::string out = TypeName(component);
  out += '.';
  out += callback;
  out += " on '";
  out += component.gameObject().Path();
  out += '\'';
  return out;
}

}  // namespace engine

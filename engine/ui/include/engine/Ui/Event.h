// A list of listeners that a widget invokes (a button's click, a slider's new value).
// Every listener runs inside the error guard, so one failing listener does not stop the others.
//
// Listeners are not copied: Instantiate copies a widget with an empty event, because a listener
// bound to the original would act on the original rather than on the copy. Whoever makes a copy
// adds its listeners again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Guard.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) {
    listeners_.clear();
    return *this;
  }

  void AddListener(Listener listener) {
    if (listener) listeners_.push_back(std::make_shared<Listener>(std::move(listener)));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) {
    InvokeDescribed([] { return std::string("event listener"); }, args...);
  }
  // As Invoke; a failing listener is logged as "<Type>.<eventName> on '<path>'".
  void InvokeFor(const Component& owner, const char* eventName, Args... args) {
    InvokeDescribed([&] { return DescribeCallback(owner, eventName); }, args...);
  }

 private:
  template <class Describe>
  void InvokeDescribed(const Describe& describe, Args&... args) {
    // A listener may add or remove listeners while it runs: it is kept alive by `current`, and
    // the index loop sees the list as it is now.
    for (size_t i = 0; i < listeners_.size(); ++i) {
      std::shared_ptr<Listener> current = listeners_[i];
      RunGuardedLazy([&] { (*current)(args...); }, describe);
    }
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace engine

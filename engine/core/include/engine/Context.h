// Everything the engine's services remember — the clock, input, tweens, preferences, the log,
// localization, the main-loop queue, the state dump's writers, the scene that is active — lives
// in one Context, never in a static. A thread works in the context a ContextScope made
// current on it; the engine runs each frame in its own, and the threads the engine starts take
// their creator's with them. So two games can run side by side in one process and never see
// each other's state.
#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Context {
 public:
  Context() = default;
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // The state of type T in this context, made on first use and destroyed with the context
  // (the latest made first, so a state may use those made before it while it goes).
  template <class T>
  T& Get() {
    const std::lock_guard lock(mutex_);
    for (const Slot& slot : slots_) {
      if (slot.type == typeid(T)) return *static_cast<T*>(slot.state.get());
    }
    slots_.push_back(Slot{typeid(T), Owned(new T(), [](void* p) { delete static_cast<T*>(p); })});
    return *static_cast<T*>(slots_.back().state.get());
  }

  // The context current on this thread; throws std::logic_error when there is none.
  static Context& Current();
  // The same, or null.
  static Context* TryCurrent();

 private:
  using Owned = std::unique_ptr<void, void (*)(void*)>;
  struct Slot {
    std::type_index type;
    Owned state;
  };

  std::recursive_mutex mutex_;  // recursive: a state being made may ask for another
  std::vector<Slot> slots_;
};

// Makes `context` current on this thread until it goes; the one before comes back then.
class ContextScope {
 public:
  explicit ContextScope(Context& context);
  ~ContextScope();
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  Context* previous_;
};

// A thread that works in the context of the thread that starts it.
template <class Work>
std::thread ThreadInContext(Work work) {
  return std::thread([context = Context::TryCurrent(), work = std::move(work)]() mutable {
    if (context == nullptr) return work();
    const ContextScope scope(*context);
    return work();
  });
}

}  // namespace engine

// Listeners that end their subscription by dropping the handle they were given, so a component
// can listen while it is enabled and simply let go when it is disabled or destroyed.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Keeps one listener subscribed while it lives. Copies start unsubscribed (a cloned component
// subscribes for itself when it is enabled); moves carry the subscription along.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<std::function<void()>> listener) : listener_(std::move(listener)) {}
  Subscription(const Subscription&) {}
  Subscription& operator=(const Subscription&) {
    listener_.reset();
    return *this;
  }
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&&) noexcept = default;

  explicit operator bool() const { return listener_ != nullptr; }

 private:
  std::shared_ptr<std::function<void()>> listener_;
};

class Listeners {
 public:
  [[nodiscard]] Subscription Add(std::function<void()> listener);
  // Runs every listener still subscribed, each in the engine's guard under `what`. A listener may
  // subscribe or unsubscribe others meanwhile: those added run from the next notification on,
  // those dropped no longer run.
  void Notify(std::string_view what);
  void Clear() { listeners_.clear(); }

 private:
  std::vector<std::weak_ptr<std::function<void()>>> listeners_;
  size_t nextPrune_ = 16;
};

}  // namespace engine

#include "engine/Subscription.h"

#include <algorithm>

#include "engine/Guard.h"

namespace engine {

Subscription Listeners::Add(std::function<void()> listener) {
  // Dropped subscriptions leave empty entries behind; sweep them once the list has doubled.
  if (listeners_.size() >= nextPrune_) {
    std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
    nextPrune_ = std::max<size_t>(16, listeners_.size() * 2);
  }
  auto shared = std::make_shared<std::function<void()>>(std::move(listener));
  listeners_.push_back(shared);
  return Subscription(std::move(shared));
}

void Listeners::Notify(std::string_view what) {
  const auto count = listeners_.size();  // those added meanwhile wait for the next notification
  for (size_t i = 0; i < count && i < listeners_.size(); ++i) {
    // Held while it runs, so a listener that drops its own subscription finishes first.
    if (const auto listener = listeners_[i].lock()) RunGuarded(what, *listener);
  }
}

}  // namespace engine

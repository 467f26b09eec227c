#include "engine/Guard.h"
#include "engine/Localization.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
  if (!callback) return;
  if (done_) {
    callback(*this);
    return;
  }
  callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
  if (done_) return;
  done_ = true;
  // Each callback on its own, so one that throws does not keep the others from hearing.
  const auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (const auto& callback : callbacks) RunGuarded("AsyncOperation.completed", [&] { callback(*this); });
}

}  // namespace engine

#include "engine/MainLoopQueue.h"

#include <mutex>
#include <vector>

#include "engine/Guard.h"

namespace engine {
namespace {

struct PendingWork {
  std::mutex mutex;
  std::vector<std::function<void()>> items;
};

PendingWork& Pending() {
  static PendingWork pending;
  return pending;
}

}  // namespace

void MainLoopQueue::Post(std::function<void()> work) {
  PendingWork& p = Pending();
  const std::lock_guard lock(p.mutex);
  p.items.push_back(std::move(work));
}

void MainLoopQueue::Drain() {
  // Take the batch out first: work may post more, which then waits for the next frame, and
  // other threads are never blocked while it runs.
  std::vector<std::function<void()>> batch;
  {
    PendingWork& p = Pending();
    const std::lock_guard lock(p.mutex);
    batch.swap(p.items);
  }
  for (const auto& work : batch) RunGuarded("Main-loop completion", work);
}

bool MainLoopQueue::Empty() {
  PendingWork& p = Pending();
  const std::lock_guard lock(p.mutex);
  return p.items.empty();
}

}  // namespace engine

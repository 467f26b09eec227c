#include "engine/MainLoopQueue.h"

#include <mutex>
#include <vector>

#include "engine/Context.h"
#include "engine/Guard.h"

namespace engine {
namespace {

struct PendingWork {
  std::mutex mutex;
  std::vector<std::function<void()>> items;
  std::function<void()> wake;
};

PendingWork& Pending() { return Context::Current().Get<PendingWork>(); }

}  // namespace

void MainLoopQueue::Post(std::function<void()> work) {
  PendingWork& p = Pending();
  const std::lock_guard lock(p.mutex);
  p.items.push_back(std::move(work));
  // Under the lock, so SetWake cannot take the platform away while it is being woken.
  if (p.wake) p.wake();
}

void MainLoopQueue::SetWake(std::function<void()> wake) {
  PendingWork& p = Pending();
  const std::lock_guard lock(p.mutex);
  p.wake = std::move(wake);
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

/*
 * Runs picture jobs on worker threads, with a ticket being the job's index in jobs_. The mutex
 * guards the jobs while workers run, but is released during the making itself. Finish lets the
 * workers drain the queue and joins them; only then may Take and Clear, which do not lock, be
 * called.
 */
#include "PicturePool.h"

#include <algorithm>

#include "engine/Context.h"

namespace engine::sdl {
namespace {

// The drawing thread works too; a few helpers are enough for a screen's art.
size_t MostWorkers() { return std::clamp<size_t>(std::thread::hardware_concurrency(), 2, 8) - 1; }

}  // namespace

size_t PicturePool::Queue(Make make) {
  const std::lock_guard lock(mutex_);
  jobs_.push_back({std::move(make), nullptr, State::Queued});
  // One worker is added per job up to the limit: 3 with four hardware threads, 1 when the count is
  // unknown (0).
  if (workers_.size() < MostWorkers()) workers_.push_back(ThreadInContext([this] { Work(); }));
  changed_.notify_one();
  return jobs_.size() - 1;
}

// Needs the lock held and returns with it held. Marking the job as Making first keeps other
// threads from starting it too.
SurfacePtr PicturePool::MakeHere(std::unique_lock<std::mutex>& lock, Job& job) {
  job.state = State::Making;
  lock.unlock();
  SurfacePtr made = job.make();
  lock.lock();
  job.state = State::Made;
  changed_.notify_all();
  return made;
}

void PicturePool::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    while (next_ < jobs_.size() && jobs_[next_].state != State::Queued) ++next_;
    if (next_ < jobs_.size()) {
      Job& job = jobs_[next_++];
      // The state is already Made here, but the lock is still held, so a waiter in Now cannot see
      // it before the picture is stored.
      job.made = MakeHere(lock, job);
    } else if (finishing_) {
      return;
    } else {
      changed_.wait(lock);
    }
  }
}

SurfacePtr PicturePool::Now(size_t ticket) {
  std::unique_lock lock(mutex_);
  Job& job = jobs_[ticket];
  // A picture made here goes straight to the caller and is not stored, so a later Take of this
  // ticket yields null.
  if (job.state == State::Queued) return MakeHere(lock, job);
  changed_.wait(lock, [&job] { return job.state == State::Made; });
  return std::move(job.made);
}

void PicturePool::Finish() {
  {
    const std::lock_guard lock(mutex_);
    finishing_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  workers_.clear();
  // With the workers gone this needs no lock, and the pool can be used again.
  finishing_ = false;
}

SurfacePtr PicturePool::Take(size_t ticket) { return std::move(jobs_[ticket].made); }

void PicturePool::Clear() {
  jobs_.clear();
  next_ = 0;
}

}  // namespace engine::sdl

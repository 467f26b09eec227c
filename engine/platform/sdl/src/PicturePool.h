// Pictures made side by side while a frame is prepared: jobs are queued as the frame's graphics
// ask for them and worker threads take them at once. The drawing thread may take one itself
// when it needs that picture before it can go on.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "SdlHandles.h"

namespace engine::sdl {

class PicturePool {
 public:
  using Make = std::function<SurfacePtr()>;

  PicturePool() = default;
  ~PicturePool() { Finish(); }
  PicturePool(const PicturePool&) = delete;
  PicturePool& operator=(const PicturePool&) = delete;

  // Queues `make` and returns its ticket.
  size_t Queue(Make make);
  // The picture of `ticket`: made on this thread when no worker has begun it, else waited for.
  SurfacePtr Now(size_t ticket);
  // Waits until every queued picture is made; the workers end.
  void Finish();
  // After Finish: the picture of `ticket`, and then forgets every job.
  SurfacePtr Take(size_t ticket);
  void Clear();

 private:
  enum class State { Queued, Making, Made };
  struct Job {
    Make make;
    SurfacePtr made;
    State state = State::Queued;
  };
  void Work();
  SurfacePtr MakeHere(std::unique_lock<std::mutex>& lock, Job& job);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;  // stable places while jobs are added
  size_t next_ = 0;       // the first job a worker may not have looked at
  bool finishing_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine::sdl

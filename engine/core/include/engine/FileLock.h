// An advisory lock (flock) on a lock file, so that copies of the program sharing a folder take
// turns at writing. The lock file is created for the user alone and never opened through a
// link. The lock is held while the object lives and released by the system if the process dies.
#pragma once

#include <chrono>
#include <string>

namespace engine {

class FileLock {
 public:
  // Waits at most `wait` for a copy that holds the lock to let it go.
  FileLock(const std::string& path, std::chrono::milliseconds wait);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return fd_ >= 0; }
  // Why the lock is not held: the lock file could not be opened, or the wait ran out.
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  std::string problem_;
};

}  // namespace engine

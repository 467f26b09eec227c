// The system calls through which the engine writes files. Tests put failing ones in their place
// to show what a full disk, a read-only disk or a failing sync does; otherwise they are the
// system's own.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace engine {

class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Write(int fd, const void* data, size_t size);
  virtual int Sync(int fd);
  virtual int Rename(const char* from, const char* to);

  // The calls in use now.
  static FileCalls& Current();
};

// Puts `calls` in place of the current ones while it lives.
class ScopedFileCalls {
 public:
  explicit ScopedFileCalls(FileCalls& calls);
  ~ScopedFileCalls();
  ScopedFileCalls(const ScopedFileCalls&) = delete;
  ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;

 private:
  FileCalls* previous_;
};

}  // namespace engine

/*
 * Takes an exclusive flock on a lock file, polling until the wait runs out, and holds it for the
 * object's life. On failure problem_ says why.
 */
#include "engine/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "FileDescriptor.h"
#include "engine/FileCalls.h"

namespace engine {
namespace {

constexpr std::chrono::milliseconds kPollInterval{2};

}  // namespace

FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait) {
  // O_NOFOLLOW refuses a link with ELOOP, and O_CLOEXEC keeps a program started by this one from
  // inheriting the descriptor and with it the lock.
  FileDescriptor file(FileCalls::Current().Open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
  if (!file) {
    problem_ = "cannot open the lock file " + path + ": " +
               (errno == ELOOP ? std::string("it is a link, which is not followed") : std::strerror(errno));
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      problem_ = "cannot lock " + path + ": " + std::strerror(errno);
      return;
    }
    // Checked after an attempt, so a wait of 0 still tries once.
    if (std::chrono::steady_clock::now() >= deadline) {
      problem_ = "another copy held " + path + " for longer than " + std::to_string(wait.count()) + " ms";
      return;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  // Ownership moves only once the lock is held; on the earlier returns `file` closes the
  // descriptor.
  fd_ = file.Release();
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace engine

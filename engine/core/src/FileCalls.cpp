/*
 * Passes file operations through a replaceable object held in the current context, with the plain
 * system calls as the default. Results and errno are those of the system calls.
 */
#include "engine/FileCalls.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include "engine/Context.h"

namespace engine {
namespace {

struct InstalledFileCalls {
  FileCalls system;
  // Points into this same struct, so a copied or moved one would still refer to the old place.
  FileCalls* current = &system;
};

FileCalls*& Installed() { return Context::Current().Get<InstalledFileCalls>().current; }

}  // namespace

int FileCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileCalls::Write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
int FileCalls::Sync(int fd) { return ::fsync(fd); }
int FileCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }

FileCalls& FileCalls::Current() { return *Installed(); }

// Scopes must end in reverse order and in the context they began in, and `calls` must outlive its
// scope.
ScopedFileCalls::ScopedFileCalls(FileCalls& calls) : previous_(Installed()) { Installed() = &calls; }
ScopedFileCalls::~ScopedFileCalls() { Installed() = previous_; }

}  // namespace engine

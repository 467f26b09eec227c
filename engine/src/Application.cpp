/*
 * Holds process-wide application state (quit flag, data path, platform) and wraps a few file
 * operations. The state lives in one function-local static that the methods read and write without
 * locking. Saving goes through a temporary file: write, fsync, close, rename over the target, then
 * sync the folder, so a reader finds the old contents or the new ones and not a half-written mix.
 */
#include "engine/Application.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ApplicationState {
  bool quitRequested = false;
  std::string persistentDataPath;
  std::optional<RuntimePlatform> platform;  // unset: taken from INLAY_PLATFORM on first use
};

ApplicationState& State() {
  static ApplicationState state;
  return state;
}

// Phone behaviour can be tried on the desktop: INLAY_PLATFORM=android or ios.
RuntimePlatform PlatformFromEnvironment() {
  // Unset and empty both mean Linux without a warning. Names match exactly, so "Android" is warned
  // about and runs as Linux.
  const char* value = std::getenv("INLAY_PLATFORM");
  if (!value || !*value) return RuntimePlatform::Linux;
  const std::string_view name(value);
  if (name == "android") return RuntimePlatform::Android;
  if (name == "ios") return RuntimePlatform::IPhone;
  if (name != "linux") Log::Warning("Unknown INLAY_PLATFORM \"" + std::string(name) + "\"; running as Linux");
  return RuntimePlatform::Linux;
}

// Reads errno, so it has to run before another call can change it.
std::string ErrnoText(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// Owns a POSIX file descriptor.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  // Closes now, so that a failing close (a late write error) is seen.
  bool Close() {
    const int fd = fd_;
    // Forgotten before closing, so the destructor does not close the number a second time, when it
    // may already belong to another file.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    // write may take fewer bytes than asked: of 10 bytes it may take 4, and the loop goes on with
    // the other 6.
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool FsyncRetrying(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Writes and syncs the temporary file; the caller renames it.
std::optional<std::string> WriteTemporary(const std::string& temporary, std::string_view contents) {
  FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (file.get() < 0) return ErrnoText("cannot create", temporary);
  if (!WriteAll(file.get(), contents)) return ErrnoText("cannot write", temporary);
  // Synced before the rename; otherwise a crash could leave the final name pointing at data that
  // had not reached the disk.
  if (!FsyncRetrying(file.get())) return ErrnoText("cannot flush", temporary);
  if (!file.Close()) return ErrnoText("cannot close", temporary);
  return std::nullopt;
}

// Makes the rename itself durable. Some file systems refuse to sync a folder; the data is
// already safe then, so that is not a failure.
void SyncFolderOf(const std::string& path) {
  std::string folder = fs::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) FsyncRetrying(dir.get());
}

}  // namespace

void Application::Quit() { State().quitRequested = true; }
bool Application::QuitRequested() { return State().quitRequested; }
void Application::ClearQuit() { State().quitRequested = false; }

const std::string& Application::persistentDataPath() { return State().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { State().persistentDataPath = std::move(path); }

RuntimePlatform Application::platform() {
  ApplicationState& s = State();
  // The environment is read once at most; a platform set earlier through SetPlatform wins, and a
  // later SetPlatform replaces the cached value.
  if (!s.platform) s.platform = PlatformFromEnvironment();
  return *s.platform;
}

bool Application::isMobilePlatform() {
  const RuntimePlatform p = platform();
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhone;
}

void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }

bool Application::FileExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Application::DeleteFile(const std::string& path) {
  std::error_code ec;
  // False both when nothing was there and when removing failed.
  return fs::remove(path, ec);
}

bool Application::CreateDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // create_directories returns false for a folder that already exists, so the outcome is judged by
  // whether the folder is there now.
  return fs::is_directory(path, ec);
}

bool Application::WriteFileAtomic(const std::string& path, std::string_view contents, std::string* error) {
  // Beside the target, because rename cannot cross file systems.
  const std::string temporary = path + ".tmp";
  std::optional<std::string> failure = WriteTemporary(temporary, contents);
  if (!failure && ::rename(temporary.c_str(), path.c_str()) != 0) failure = ErrnoText("cannot replace", path);
  if (failure) {
    ::unlink(temporary.c_str());
    if (error) *error = *failure;
    return false;
  }
  SyncFolderOf(path);
  return true;
}

}  // namespace engine

// Reading and writing the files kept in the data folder so that nothing can tear them or send
// them elsewhere: a replacement is written under a fresh name and renamed into place, no file is
// opened through a link at its own name, and a read never blocks on something that is not a
// plain file. (The folder itself may be a link; only the file's own name is never followed.)
// Every write goes through FileCalls, where tests make the disk fail.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Which file a name led to when it was read, so that it is moved aside only if still there.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

struct FileRead {
  enum class Outcome {
    Read,        // `text` holds the whole file
    Missing,     // nothing at that name
    NotAFile,    // a folder, a FIFO, a device: left alone, not read
    TooLarge,    // a plain file over the limit: not read
    Unreadable,  // a plain file that could not be read
  };
  Outcome outcome = Outcome::Missing;
  std::string text;
  std::string problem;  // why it was not read, for the log
  FileIdentity identity;
};

class SafeFile {
 public:
  static constexpr mode_t kMode = 0600;  // files the game writes are the user's alone

  // Replaces the file at `path` with `contents`. A new file with a random name beside it is
  // created (never through a link), written, synced and renamed over `path`, and the folder is
  // synced, so a reader sees the old file or the new one and a kill leaves one of them. A link
  // at `path` is itself replaced. A file the user made read-only is not replaced. On failure the
  // old file is untouched, the new one removed, and `error` says why.
  static bool Replace(const std::string& path, std::string_view contents, std::string* error = nullptr);
  // Removes what replacements of `path` left behind when they were killed. Call it only while no
  // other process can be replacing `path` (under its lock).
  static void RemoveUnfinished(const std::string& path);

  // Reads `path` when it is a plain file of at most `maxBytes` (through a link too: reading
  // one cannot harm its target).
  static FileRead ReadPlain(const std::string& path, size_t maxBytes);
  // Renames `path` to `aside` if it still names the file that was read; a link at `aside` is
  // replaced, not followed.
  static bool MoveAside(const std::string& path, const std::string& aside, const FileIdentity& identity,
                        std::string* error = nullptr);

  // Opens `path` to append to it, creating it for the user alone; refuses a link at that name
  // and anything but a plain file. Returns the descriptor, or -1 with `error` set.
  static int OpenForAppend(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine

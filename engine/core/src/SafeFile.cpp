/*
 * Replaces, reads, moves aside and appends to files on POSIX, reporting trouble as text or as an
 * outcome. A replacement goes into a temporary file beside the target, is flushed and closed, and
 * then takes over the name by rename, so a failure before the rename leaves the old file as it
 * was. RemoveUnfinished recognises leftovers by the exact name pattern that TemporaryName
 * produces, so those two must change together. The identity ReadPlain returns is what MoveAside
 * compares before it renames. Creating, writing, flushing and renaming go through
 * FileCalls::Current(), while inspecting, reading and deleting call the system directly.
 */
#include "engine/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>

#include "FileDescriptor.h"
#include "engine/FileCalls.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kNameAttempts = 8;   // fresh random names tried before giving up
constexpr size_t kSuffixDigits = 16;
constexpr std::string_view kTemporaryEnd = ".tmp";

// Reads errno, so it has to run before another call can overwrite it. ELOOP gets its own wording
// because that is how an open with O_NOFOLLOW refuses a link.
std::string ErrnoText(const std::string& what, const std::string& path) {
  if (errno == ELOOP) return what + " " + path + ": it is a link, which is not followed";
  return what + " " + path + ": " + std::strerror(errno);
}

// A bare name has no parent part: "a.json" gives ".", while "/data/a.json" gives "/data".
std::string FolderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// "<path>.<16 hex digits>.tmp": unguessable, so two writers never share one and nothing can be
// planted at it in advance.
std::string TemporaryName(const std::string& path) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device random;
  std::string name = path + ".";
  for (size_t i = 0; i < kSuffixDigits; ++i) name += kHex[random() % 16];
  return name + std::string(kTemporaryEnd);
}

// The exact length is checked first, which keeps the indexing and substr below in range. For
// "save.json" a match has 9 + 1 + 16 + 4 = 30 characters. Uppercase hex digits do not match, since
// TemporaryName writes lowercase ones.
bool IsTemporaryOf(std::string_view entry, std::string_view fileName) {
  if (entry.size() != fileName.size() + 1 + kSuffixDigits + kTemporaryEnd.size()) return false;
  if (!entry.starts_with(fileName) || entry[fileName.size()] != '.' || !entry.ends_with(kTemporaryEnd)) return false;
  const std::string_view digits = entry.substr(fileName.size() + 1, kSuffixDigits);
  return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool WriteAll(FileCalls& calls, int fd, std::string_view contents) {
  while (!contents.empty()) {
    // A write may take only part of the data: if 4 of 10 bytes go out, the loop continues with the
    // other 6.
    const ssize_t written = calls.Write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // Zero progress sets no errno and could repeat forever, so it is reported as a full disk.
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    contents.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool SyncRetrying(FileCalls& calls, int fd) {
  while (calls.Sync(fd) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Returns the failure text, or nothing on success. The flush has to come before the caller's
// rename, or a crash could leave the final name pointing at data that never reached the disk.
// Close is checked too, because some file systems report a write error only there.
std::optional<std::string> WriteAndSync(FileCalls& calls, FileDescriptor& file, const std::string& name,
                                        std::string_view contents) {
  if (!WriteAll(calls, file.get(), contents)) return ErrnoText("cannot write", name);
  if (!SyncRetrying(calls, file.get())) return ErrnoText("cannot flush", name);
  if (!file.Close()) return ErrnoText("cannot close", name);
  return std::nullopt;
}

// Makes the rename itself durable. Some file systems refuse to sync a folder; the data is
// already safe then, so that is not a failure.
void SyncFolderOf(FileCalls& calls, const std::string& path) {
  const FileDescriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) SyncRetrying(calls, folder.get());
}

// Device and inode together identify the file. lstat does not follow a link, so for a link this is
// the identity of the link itself. On failure errno is left for the caller and info is not
// touched.
std::optional<FileIdentity> IdentityOf(const std::string& path, struct stat* info = nullptr) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  if (info) *info = st;
  return FileIdentity{st.st_dev, st.st_ino};
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

}  // namespace

bool SafeFile::Replace(const std::string& path, std::string_view contents, std::string* error) {
  const auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  struct stat existing {};
  // Renaming needs write permission on the folder, not on the file it replaces, so without this
  // test a read-only file would be overwritten. A missing target passes, and so does a link, which
  // the rename then replaces rather than its target.
  if (IdentityOf(path, &existing) && S_ISREG(existing.st_mode) && (existing.st_mode & S_IWUSR) == 0) {
    return fail(path + " is read-only");
  }
  FileCalls& calls = FileCalls::Current();
  std::string temporary;
  FileDescriptor file;
  // O_EXCL makes the open fail if the name exists, even as a link. Only that clash is worth a new
  // name; another error, such as a missing folder, would just repeat.
  for (int attempt = 0; attempt < kNameAttempts && !file; ++attempt) {
    temporary = TemporaryName(path);
    file = FileDescriptor(calls.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kMode));
    if (!file && errno != EEXIST) break;
  }
  if (!file) return fail(ErrnoText("cannot create", temporary));
  std::optional<std::string> failure = WriteAndSync(calls, file, temporary, contents);
  if (!failure && calls.Rename(temporary.c_str(), path.c_str()) != 0) failure = ErrnoText("cannot replace", path);
  // The failure text is already built, so the unlink may change errno without spoiling the
  // message.
  if (failure) {
    ::unlink(temporary.c_str());
    return fail(*failure);
  }
  SyncFolderOf(calls, path);
  return true;
}

// Best effort: a folder that cannot be opened is left alone. The pattern also fits the temporary
// of a Replace still in progress on the same path, whose rename would then fail, so call this
// while none is running.
void SafeFile::RemoveUnfinished(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string fileName = fs::path(path).filename().string();
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    // Deleting relative to the open folder keeps to the folder being listed even if its path is
    // renamed meanwhile.
    if (IsTemporaryOf(entry->d_name, fileName)) ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

FileRead SafeFile::ReadPlain(const std::string& path, size_t maxBytes) {
  FileRead result;
  struct stat named {};
  const std::optional<FileIdentity> identity = IdentityOf(path, &named);
  if (!identity) {
    // No such name, or a file where its folder should be: either way nothing to read.
    result.outcome = errno == ENOENT || errno == ENOTDIR ? FileRead::Outcome::Missing : FileRead::Outcome::Unreadable;
    result.problem = std::strerror(errno);
    return result;
  }
  // Set before the checks below, so results such as NotAFile and TooLarge carry the identity as
  // well.
  result.identity = *identity;
  // Nothing but a plain file (or a link) is even opened: opening a FIFO could wait forever.
  if (!S_ISREG(named.st_mode) && !S_ISLNK(named.st_mode)) {
    result.outcome = FileRead::Outcome::NotAFile;
    result.problem = std::string("it is ") + KindOf(named.st_mode);
    return result;
  }
  // The name may lead through a link to a FIFO, or have changed since lstat, so O_NONBLOCK keeps
  // the open from waiting. The fstat below then judges what was really opened.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (!file || ::fstat(file.get(), &opened) != 0) {
    // ENOENT at this point means a link to nothing, or a file removed since lstat.
    result.outcome = errno == ENOENT ? FileRead::Outcome::Missing : FileRead::Outcome::Unreadable;
    result.problem = std::strerror(errno);
    return result;
  }
  if (!S_ISREG(opened.st_mode)) {
    result.outcome = FileRead::Outcome::NotAFile;
    result.problem = std::string("it leads to ") + KindOf(opened.st_mode);
    return result;
  }
  const std::string tooLarge = "it is larger than " + std::to_string(maxBytes) + " bytes";
  // Checked before the buffer is allocated, so a huge file costs no memory.
  if (static_cast<uintmax_t>(opened.st_size) > maxBytes) {
    result.outcome = FileRead::Outcome::TooLarge;
    result.problem = tooLarge;
    return result;
  }
  // Room for the size fstat gave and a byte more, to notice a file that grew since; it grows
  // while the file does, up to one byte more than allowed.
  std::string text(static_cast<size_t>(opened.st_size) + 1, '\0');
  size_t filled = 0;
  // With maxBytes 100 and a 40-byte file the buffer starts at 41; after 40 bytes the next read
  // returns 0 and ends the loop. If the file keeps growing, the buffer goes 41, 82, 101, and a
  // 101st byte proves it too large.
  while (filled <= maxBytes) {
    if (filled == text.size()) text.resize(std::min(text.size() * 2, maxBytes + 1));
    const ssize_t got = ::read(file.get(), text.data() + filled, text.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.outcome = FileRead::Outcome::Unreadable;
      result.problem = std::strerror(errno);
      return result;
    }
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  if (filled > maxBytes) {
    result.outcome = FileRead::Outcome::TooLarge;
    result.problem = tooLarge;
    return result;
  }
  text.resize(filled);
  result.outcome = FileRead::Outcome::Read;
  result.text = std::move(text);
  return result;
}

bool SafeFile::MoveAside(const std::string& path, const std::string& aside, const FileIdentity& identity,
                         std::string* error) {
  // A missing file has no identity, which also compares as different.
  if (IdentityOf(path) != identity) {
    if (error) *error = path + " changed since it was read";
    return false;
  }
  if (FileCalls::Current().Rename(path.c_str(), aside.c_str()) == 0) return true;
  if (error) *error = ErrnoText("cannot rename", path);
  return false;
}

// Returns a descriptor the caller has to close, or -1 with the reason in error. A missing file is
// created. Resetting the flags to O_APPEND at the end drops O_NONBLOCK while keeping writes at the
// end of the file.
int SafeFile::OpenForAppend(const std::string& path, std::string* error) {
  // Non-blocking so that a FIFO planted at the name cannot hold the open; refused just below.
  FileDescriptor file(FileCalls::Current().Open(
      path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kMode));
  if (!file) {
    if (error) *error = ErrnoText("cannot open", path);
    return -1;
  }
  struct stat st {};
  if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    if (error) *error = "cannot open " + path + ": it is " + KindOf(st.st_mode);
    return -1;
  }
  ::fcntl(file.get(), F_SETFL, O_APPEND);  // blocking again
  return file.Release();
}

}  // namespace engine

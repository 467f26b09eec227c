/*
 * Sends each log line to stderr, to an optional file and to the registered captures. The settings,
 * the file and the captures live in a LogState that belongs to the current Context; a thread
 * without one gets only the stderr output. LogFile appends through a raw descriptor and keeps its
 * own byte count, which decides when to rotate.
 */
#include "engine/Log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "engine/Context.h"
#include "engine/SafeFile.h"

namespace engine {
namespace {

struct LogFile {
  std::string path;
  // -1 means no file is open; Append and Close then do nothing to it.
  int fd = -1;
  uint64_t size = 0;

  bool Open(std::string* error = nullptr) {
    fd = SafeFile::OpenForAppend(path, error);
    struct stat st {};
    // Starts from the bytes already there, so a log continued from an earlier run still rotates at
    // the limit.
    size = fd >= 0 && ::fstat(fd, &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
    return fd >= 0;
  }
  void Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }

  // The full file becomes "<path>.1". Another copy of the program writing the same log may have
  // rotated it already; its fresh file is then the one to go on with.
  void Rotate() {
    // Device and inode tell whether the path still names the file open here. If they differ, the
    // rename is skipped, as it would push the other copy's fresh file over the full one in
    // "<path>.1".
    struct stat mine {}, named {};
    if (::fstat(fd, &mine) == 0 && ::lstat(path.c_str(), &named) == 0 && mine.st_dev == named.st_dev &&
        mine.st_ino == named.st_ino) {
      ::rename(path.c_str(), (path + ".1").c_str());
    }
    Close();
    Open();
  }

  void Append(std::string_view line) {
    // Rotates before the line, so a line is not split between two files. An empty file is not
    // rotated: a single line longer than the limit is written to it whole. If reopening fails, fd
    // is -1 and the loop below is skipped.
    if (fd >= 0 && size > 0 && size + line.size() > Log::kRotateBytes) Rotate();
    while (fd >= 0 && !line.empty()) {
      const ssize_t written = ::write(fd, line.data(), line.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return;  // a log that cannot be written is no reason to stop
      // write may take only part of the line; the loop goes on with the rest.
      line.remove_prefix(static_cast<size_t>(written));
      size += static_cast<uint64_t>(written);
    }
  }
};

struct LogState {
  bool console = true;
  LogFile file;
  std::vector<LogCapture*> captures;
};

LogState& State() { return Context::Current().Get<LogState>(); }

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  Context* context = Context::TryCurrent();
  // A line from a thread outside any game still reaches the console.
  if (context == nullptr) {
    // A string_view need not end in a null character, so the length is passed with the text.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    return;
  }
  LogState& s = context->Get<LogState>();
  if (s.console) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
  }
  if (s.file.fd >= 0) s.file.Append("[" + std::string(LevelName(level)) + "] " + std::string(message) + "\n");
  for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(message)});
}

bool Log::SetFile(const std::string& path, std::string* error) {
  LogState& s = State();
  s.file.Close();
  s.file.path = path;
  // An empty path just turns file logging off and counts as success.
  return path.empty() || s.file.Open(error);
}

void Log::SetConsole(bool enabled) { State().console = enabled; }

LogCapture::LogCapture() { State().captures.push_back(this); }

// Looks in the LogState of the Context current now, so a capture must end under the same Context
// it began in.
LogCapture::~LogCapture() { std::erase(State().captures, this); }

// Matches whole messages, unlike ContainsAt, which accepts a fragment.
bool LogCapture::Contains(std::string_view message) const { return Count(message) > 0; }

bool LogCapture::ContainsAt(LogLevel level, std::string_view fragment) const {
  for (const LogLine& l : lines_) {
    if (l.level == level && l.message.find(fragment) != std::string::npos) return true;
  }
  return false;
}

size_t LogCapture::Count(std::string_view message) const {
  size_t n = 0;
  for (const LogLine& l : lines_) n += l.message == message;
  return n;
}

}  // namespace engine

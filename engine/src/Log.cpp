/*
 * Sends each message to stderr, to an optional file and to the live LogCapture objects. The level
 * functions all go through Write, which uses one shared state without a lock, so calls must not
 * overlap between threads.
 */
#include "engine/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace engine {
namespace {

struct LogState {
  bool console = true;
  std::unique_ptr<std::ofstream> file;
  // Not owned: captures add themselves on construction and leave on destruction.
  std::vector<LogCapture*> captures;
};

LogState& State() {
  static LogState state;
  return state;
}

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
  LogState& s = State();
  if (s.console) {
    // A string_view need not end in a zero byte, so the length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
  }
  if (s.file && *s.file) {
    *s.file << '[' << LevelName(level) << "] " << message << '\n';
    // Flushed per message, so the file is up to date if the program crashes.
    s.file->flush();
  }
  for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(message)});
}

// The old file is closed first, so a failed open leaves file logging off. An empty path just turns
// it off.
bool Log::SetFile(const std::string& path) {
  LogState& s = State();
  s.file.reset();
  if (path.empty()) return true;
  auto file = std::make_unique<std::ofstream>(path, std::ios::app);
  if (!*file) return false;
  s.file = std::move(file);
  return true;
}

void Log::SetConsole(bool enabled) { State().console = enabled; }

LogCapture::LogCapture() { State().captures.push_back(this); }

LogCapture::~LogCapture() { std::erase(State().captures, this); }

bool LogCapture::Contains(std::string_view message) const { return Count(message) > 0; }

bool LogCapture::ContainsAt(LogLevel level, std::string_view fragment) const {
  for (const LogLine& l : lines_) {
    if (l.level == level && l.message.find(fragment) != std::string::npos) return true;
  }
  return false;
}

// Counts whole-message matches, unlike ContainsAt, which looks for a fragment.
size_t LogCapture::Count(std::string_view message) const {
  size_t n = 0;
  for (const LogLine& l : lines_) n += l.message == message;
  return n;
}

}  // namespace engine

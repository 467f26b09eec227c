// The diagnostic log: info, warning and error lines, to standard error, a log file and
// (in tests) a capturing sink. Messages are UTF-8 and written exactly as given. The log file is
// never opened through a link at its name, and it is rotated before it grows past
// kRotateBytes: the full file becomes "<file>.1", replacing the one before.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string message;
};

class Log {
 public:
  static constexpr size_t kRotateBytes = 1024 * 1024;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Appends every line to this file from now on (empty path: no file). Returns false, with
  // `error` saying why, when the file cannot be opened; logging goes on without it.
  static bool SetFile(const std::string& path, std::string* error = nullptr);
  // Standard error output can be silenced (tests capture instead).
  static void SetConsole(bool enabled);
};

// Collects every line written while it lives. Used by tests to read the log.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  bool Contains(std::string_view message) const;
  bool ContainsAt(LogLevel level, std::string_view fragment) const;  // substring match
  size_t Count(std::string_view message) const;
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  std::vector<LogLine> lines_;
};

}  // namespace engine

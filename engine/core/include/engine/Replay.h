// Input recordings: UTF-8 text, one event a line as "FRAME EVENT ARGS", frames counted from 1,
// `#` starts a comment. Coordinates are screen pixels with the origin at the lower left.
//   12 move X Y · 12 down BUTTON X Y · 12 up BUTTON X Y · 12 wheel DY · 12 key NAME
//   12 text UTF8 · 12 touch begin|move|end|cancel X Y [FINGER] · 12 blur
//   12 pad BUTTON down|up (a controller's button by SDL's name: a, b, dpup, leftshoulder, …)
// `key` and `text` take the rest of the line as it stands (SDL key names hold blanks). A key's
// modifiers lead its name, joined with "+": 12 key Ctrl+Shift+Z. `blur`: the window lost focus.
#pragma once

#include <cstdio>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"

namespace engine {

// A recording that cannot be used. what() names the source and, for a bad line, its number.
class ReplayError : public std::runtime_error {
 public:
  ReplayError(std::string_view source, int line, std::string_view problem);
  int line() const { return line_; }  // 0 when the problem is not one line

 private:
  int line_;
};

struct ReplayEvent {
  int frame = 1;
  InputEvent event;
};

// Parses a whole recording; `source` names it in errors.
std::vector<ReplayEvent> ParseReplay(std::string_view text, std::string_view source);
// One line without its line feed, e.g. "12 down 0 640 360".
std::string FormatReplayLine(int frame, const InputEvent& event);

// A parsed recording played frame by frame.
class ReplayScript {
 public:
  explicit ReplayScript(std::vector<ReplayEvent> events);
  // Reads and parses a file; throws ReplayError.
  static ReplayScript Load(const std::string& path);

  // The events of `frame` in file order.
  std::span<const ReplayEvent> EventsAt(int frame) const;
  int LastFrame() const { return events_.empty() ? 0 : events_.back().frame; }
  const std::vector<ReplayEvent>& events() const { return events_; }

 private:
  std::vector<ReplayEvent> events_;  // by frame, file order within a frame
};

// Writes a recording as it is made. Each frame's lines reach the file when the frame ends, so
// a crash keeps everything up to it.
class ReplayRecorder {
 public:
  // `header` lines are written as comments. Throws ReplayError when the file cannot be made.
  ReplayRecorder(const std::string& path, const std::vector<std::string>& header);
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  void Record(int frame, const InputEvent& event);
  void EndFrame();
  // Marks the last frame with a move to where the pointer rests, so a replay runs exactly as
  // long as the recording did, and closes the file. Returns whether everything reached it.
  bool Finish(int lastFrame, Vector2 pointer);

 private:
  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::string path_;
  std::unique_ptr<std::FILE, FileCloser> file_;
  int lastFrame_ = 0;  // of the last event written
  bool pending_ = false;
  bool failed_ = false;
};

}  // namespace engine

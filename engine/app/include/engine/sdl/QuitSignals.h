// SIGTERM, SIGINT and SIGHUP (a desktop logging out) ask the running game to save and end.
// The handler does only what is safe in a signal: it sets a flag and writes one byte into a
// pipe. The frame loop reads the flag; a thread of this object watches the pipe and calls
// `wake` once, so that a backend sleeping in its own wait for events (however long) wakes up and
// the loop gets to see the flag.
//
// The flag and the pipe are the one piece of process-wide state the engine keeps: a signal
// handler can reach nothing else. One QuitSignals exists at a time, for one run.
#pragma once

#include <functional>
#include <thread>

namespace engine::sdl {

class QuitSignals {
 public:
  // Installs the handlers; the previous ones come back when it goes. `wake` runs on the
  // watching thread, so it must be safe to call from there.
  explicit QuitSignals(std::function<void()> wake = {});
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // A quit signal arrived since the handlers were installed.
  static bool Received();

 private:
  void Watch(std::function<void()> wake) const;

  int stop_[2] = {-1, -1};  // a byte here ends the watching thread
  std::thread watcher_;
};

}  // namespace engine::sdl

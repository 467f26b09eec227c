// Callbacks due at a moment of the wall clock (Time::realtimeSinceStartup): a caret's blink, the
// start of a new day. The frame loop runs those that are due beside the tweens, and an idle game
// sleeps until the next one instead of waking to look.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Timers {
 public:
  using Id = uint64_t;

  // Runs `callback` once, at the first frame `seconds` or more from now.
  Id After(double seconds, std::function<void()> callback);
  // Forgets a timer that has not run; unknown or finished ids are ignored.
  void Cancel(Id id);
  // Seconds from now until the next timer is due (0 when one is overdue); nullopt when none.
  std::optional<double> UntilNext() const;
  // Runs every timer due by now, earliest first, each inside the error guard. Timers they start
  // run at a later frame.
  void RunDue();
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    double due;
    Id id;
    std::function<void()> callback;
  };
  std::vector<Entry> entries_;  // a handful; kept unsorted
  Id nextId_ = 1;
};

}  // namespace engine

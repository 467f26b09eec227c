/*
 * Runs one-shot callbacks on the real-time clock. After stores an absolute due time, UntilNext
 * gives the wait for the earliest one, and RunDue has to be called regularly to fire what has come
 * due.
 */
#include "engine/Timers.h"

#include <algorithm>

#include "engine/Guard.h"
#include "engine/Time.h"

namespace engine {

Timers::Id Timers::After(double seconds, std::function<void()> callback) {
  const Id id = nextId_++;
  // A negative delay counts as zero and fires at the next RunDue.
  entries_.push_back({Time::realtimeSinceStartup() + std::max(0.0, seconds), id, std::move(callback)});
  return id;
}

// Reaches waiting timers only; one already taken into a running batch still fires. Unknown ids are
// ignored.
void Timers::Cancel(Id id) {
  std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

// No value means no timers; an overdue one gives 0.
std::optional<double> Timers::UntilNext() const {
  if (entries_.empty()) return std::nullopt;
  const auto next = std::min_element(entries_.begin(), entries_.end(),
                                     [](const Entry& a, const Entry& b) { return a.due < b.due; });
  return std::max(0.0, next->due - Time::realtimeSinceStartup());
}

void Timers::RunDue() {
  const double now = Time::realtimeSinceStartup();
  const auto isDue = [now](const Entry& e) { return e.due <= now; };
  if (std::none_of(entries_.begin(), entries_.end(), isDue)) return;  // most frames: nothing due
  // Taken out first: a callback may start or cancel timers.
  const auto split = std::stable_partition(entries_.begin(), entries_.end(), [&](const Entry& e) { return !isDue(e); });
  std::vector<Entry> batch(std::make_move_iterator(split), std::make_move_iterator(entries_.end()));
  entries_.erase(split, entries_.end());
  // The stable sort keeps timers with equal due times in the order they were started.
  std::stable_sort(batch.begin(), batch.end(), [](const Entry& a, const Entry& b) { return a.due < b.due; });
  for (const Entry& e : batch) RunGuarded("timer", e.callback);
}

}  // namespace engine

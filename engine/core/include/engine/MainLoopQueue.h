// Completions of asynchronous services, posted from any thread and run on the main loop.
#pragma once

#include <functional>

namespace engine {

class MainLoopQueue {
 public:
  static void Post(std::function<void()> work);  // thread-safe; wakes a sleeping loop
  // What Post calls to end the loop's wait for events (the runner's platform); empty: nothing.
  static void SetWake(std::function<void()> wake);
  // Runs everything posted so far, each inside the error guard. Called once a frame.
  static void Drain();
  static bool Empty();
};

}  // namespace engine

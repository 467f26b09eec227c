// Completions of asynchronous services, posted from any thread and run on the main loop.
#pragma once

#include <functional>

namespace engine {

class MainLoopQueue {
 public:
  static void Post(std::function<void()> work);  // thread-safe
  // Runs everything posted so far, each inside the error guard. Called once a frame.
  static void Drain();
  static bool Empty();
};

}  // namespace engine

// What a soak run reached: the screens shown, the highest level played, and the errors the
// engine's guard logged (each distinct message with its count), for the run's summary.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/Log.h"

class SoakCoverage {
 public:
  // The screens whose names Summary() and Missing() use.
  static const std::set<std::string>& AllScreens();

  // Notes what the game shows after a frame.
  void NoteFrame();
  // Takes the lines of `log` not seen yet; `seen` is how many were taken from it before.
  void NoteLog(const engine::LogCapture& log, size_t& seen);

  std::set<std::string> Missing() const;
  std::string Summary() const;

 private:
  std::set<std::string> screens_;
  int32_t highestLevel_ = 0;
  std::map<std::string, int> errors_;
};

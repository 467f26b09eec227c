// The audio device the mixer plays through: SDL's in the game, a stand-in in tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace engine::sdl {

class AudioOutput {
 public:
  // Fills a buffer of interleaved samples; called on the device's own thread.
  using Fill = std::function<void(std::span<int16_t>)>;
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  virtual ~AudioOutput() = default;
  // Opens a device at kRate in kChannels that asks `fill` for sound from now on; false, with
  // `error` set, when there is none.
  virtual bool Open(Fill fill, std::string& error) = 0;
  virtual void Close() = 0;  // waits for a `fill` under way
  // Runs `change` while `fill` is not running.
  virtual void Locked(const std::function<void()>& change) = 0;
};

// The system's default output through SDL's audio, taken up at Open and let go at Close.
std::unique_ptr<AudioOutput> MakeSdlAudioOutput();

}  // namespace engine::sdl

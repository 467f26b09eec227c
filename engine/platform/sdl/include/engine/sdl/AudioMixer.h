// The one audio device that the music and the sound effects share: the music's stream and the
// effects' voices are mixed into it, each at its own volume. Nothing of it is on the start path:
// a thread of its own opens the device when something first plays (the sound waits for it) and
// lets it go, with SDL's audio, once nothing has played for a moment, so an idle game keeps no
// audio thread awake. Without a device one warning is logged and the game stays silent.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/sdl/AudioOutput.h"

namespace engine::sdl {

class AudioMixer {
 public:
  static constexpr std::chrono::milliseconds kIdleBeforeClosing{2000};

  explicit AudioMixer(std::unique_ptr<AudioOutput> output, std::chrono::milliseconds idleBeforeClosing = kIdleBeforeClosing);
  ~AudioMixer();  // closes the device
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // `file` is an OGG file at AudioOutput's rate and channels, played from its start; empty: no
  // music. The latest wish wins: play then stop at once opens nothing.
  void SetMusic(std::string file, bool loop);
  void SetMusicVolume(float volume);  // 0 silent .. 1 as recorded; heard at once
  // Plays `file` (an OGG file, decoded once and kept) once over whatever plays.
  void PlayEffect(std::string file, float volume);
  // Waits until the mixer's thread has taken up every wish made so far.
  void Settle();

 private:
  struct Worker;
  Worker& Started();

  std::unique_ptr<AudioOutput> output_;
  std::chrono::milliseconds idleBeforeClosing_;
  float musicVolume_ = 1;
  std::unique_ptr<Worker> worker_;  // started by the first wish
};

}  // namespace engine::sdl

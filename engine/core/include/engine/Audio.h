// Music: a looping player behind a small interface; silent in headless runs.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {

class MusicBackend {
 public:
  virtual ~MusicBackend() = default;
  virtual void Play(const std::string& file, bool loop) = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
};

// The silent backend: remembers what it was asked, plays nothing.
class SilentMusic : public MusicBackend {
 public:
  void Play(const std::string& file, bool loop) override { playing_ = true; file_ = file; }
  void Stop() override { playing_ = false; }
  bool IsPlaying() const override { return playing_; }
  const std::string& file() const { return file_; }

 private:
  bool playing_ = false;
  std::string file_;
};

class Music {
 public:
  static void SetBackend(std::unique_ptr<MusicBackend> backend);
  static MusicBackend& Backend();
};

// The scene's music player: plays its clip (an OGG file) through the music backend.
class AudioSource : public Cloneable<AudioSource> {
 public:
  std::string clipFile;  // absolute path of the clip
  bool loop = true;
  void Play() { Music::Backend().Play(clipFile, loop); }
  void Stop() { Music::Backend().Stop(); }
  bool isPlaying() const { return Music::Backend().IsPlaying(); }
};

}  // namespace engine

// Music and sound effects: a looping player and a one-shot player, each behind a small
// interface; silent in headless runs.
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
  // 0 silent .. 1 as recorded; kept while the music stops and starts again.
  virtual void SetVolume(float volume) {}
};

// The silent backend: remembers what it was asked, plays nothing.
class SilentMusic : public MusicBackend {
 public:
  void Play(const std::string& file, bool loop) override { playing_ = true; file_ = file; }
  void Stop() override { playing_ = false; }
  bool IsPlaying() const override { return playing_; }
  void SetVolume(float volume) override { volume_ = volume; }
  const std::string& file() const { return file_; }
  float volume() const { return volume_; }

 private:
  bool playing_ = false;
  std::string file_;
  float volume_ = 1;
};

class Music {
 public:
  static void SetBackend(std::unique_ptr<MusicBackend> backend);
  static MusicBackend& Backend();
};

// Short sounds played once, mixed over the music. A backend opens no audio device before the
// first effect plays, and lets it go again once the effects have died away.
class EffectsBackend {
 public:
  virtual ~EffectsBackend() = default;
  // Plays `file` (an OGG file) once at `volume`, 0 silent .. 1 as recorded.
  virtual void Play(const std::string& file, float volume) = 0;
};

// The silent backend: remembers the last effect it was asked for, plays nothing.
class SilentEffects : public EffectsBackend {
 public:
  void Play(const std::string& file, float volume) override {
    file_ = file;
    volume_ = volume;
  }
  const std::string& file() const { return file_; }
  float volume() const { return volume_; }

 private:
  std::string file_;
  float volume_ = 0;
};

class Effects {
 public:
  static void SetBackend(std::unique_ptr<EffectsBackend> backend);
  static EffectsBackend& Backend();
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

#include "engine/sdl/SdlMusic.h"

#include <stdexcept>

#include "SdlHandles.h"
#include "SdlSubsystem.h"
#include "engine/Log.h"

namespace engine::sdl {

struct SdlMusic::Device {
  Device() : audio(SDL_INIT_AUDIO) {
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
      Mix_Quit();
      throw std::runtime_error(Mix_GetError());
    }
  }
  ~Device() {
    Mix_HaltMusic();
    music.reset();
    Mix_CloseAudio();
    Mix_Quit();
  }

  SdlSubsystem audio;
  MusicPtr music;
};

SdlMusic::SdlMusic() {
  try {
    device_ = std::make_unique<Device>();
  } catch (const std::exception& e) {
    Log::Warning(std::string("No audio device (") + e.what() + "); the music is silent");
  }
}

SdlMusic::~SdlMusic() = default;

void SdlMusic::Play(const std::string& file, bool loop) {
  playing_ = true;
  if (!device_) return;
  Mix_HaltMusic();
  device_->music.reset(Mix_LoadMUS(file.c_str()));
  if (!device_->music) {
    Log::Warning("Cannot load the music " + file + ": " + Mix_GetError());
    return;
  }
  if (Mix_PlayMusic(device_->music.get(), loop ? -1 : 1) != 0) Log::Warning("Cannot play the music " + file + ": " + Mix_GetError());
}

void SdlMusic::Stop() {
  playing_ = false;
  if (device_) Mix_HaltMusic();
}

bool SdlMusic::IsPlaying() const { return device_ ? Mix_PlayingMusic() != 0 : playing_; }

}  // namespace engine::sdl

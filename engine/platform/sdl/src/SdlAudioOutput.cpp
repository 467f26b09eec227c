/*
 * Plays sound through one SDL device whose audio thread calls a fill function supplied by the
 * caller. A nonzero device id marks the output as open, and Open, Close and Locked test it first.
 * Locked runs a change while the callback is held off, so state the fill function reads can be
 * altered between two buffers.
 */
#include <SDL.h>

#include "engine/sdl/AudioOutput.h"

namespace engine::sdl {
namespace {

constexpr Uint16 kBufferFrames = 1024;  // about 23 ms: an effect follows the tap closely

class SdlAudioOutput final : public AudioOutput {
 public:
  ~SdlAudioOutput() override { Close(); }

  bool Open(Fill fill, std::string& error) override {
    // A second Open succeeds but keeps the first fill function.
    if (device_ != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
      return false;
    }
    // Stored before the device exists, since the callback may run as soon as it is unpaused.
    fill_ = std::move(fill);
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    // SDL converts to whatever the device takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
      error = SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  void Close() override {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for SDL's audio thread
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Locked(const std::function<void()>& change) override {
    // With no device there is no audio thread to hold off.
    if (device_ == 0) return change();
    SDL_LockAudioDevice(device_);
    change();
    SDL_UnlockAudioDevice(device_);
  }

 private:
  static void SDLCALL Callback(void* self, Uint8* out, int bytes) {
    // SDL counts bytes, the fill function 16-bit samples: 4096 bytes are 2048 samples.
    static_cast<SdlAudioOutput*>(self)->fill_({reinterpret_cast<int16_t*>(out), static_cast<size_t>(bytes) / sizeof(int16_t)});
  }

  Fill fill_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> MakeSdlAudioOutput() { return std::make_unique<SdlAudioOutput>(); }

}  // namespace engine::sdl

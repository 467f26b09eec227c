#include "engine/sdl/SdlMusic.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "AudioSubsystem.h"
#include "OggStream.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/MainLoopQueue.h"

namespace engine::sdl {
namespace {

constexpr Uint16 kBufferFrames = 2048;

struct Wanted {
  std::string file;  // empty: silence
  bool loop = true;
};

}  // namespace

// Owns the device on its own thread; SDL's audio thread calls Fill under the device's lock.
struct SdlMusic::Player {
  Player() : thread(ThreadInContext([this] { Run(); })) {}
  ~Player() {
    {
      const std::lock_guard lock(mutex);
      quit = true;
    }
    changed.notify_one();
    thread.join();
  }

  void Want(Wanted wanted) {
    {
      const std::lock_guard lock(mutex);
      next = std::move(wanted);
    }
    changed.notify_one();
  }

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [this] { return quit || next; });
      if (quit) break;
      const Wanted wanted = std::move(*next);
      next.reset();
      lock.unlock();
      Close();  // opening SDL's audio again finds the devices as they are now
      if (!wanted.file.empty()) Open(wanted);
      lock.lock();
    }
    lock.unlock();
    Close();
  }

  void Open(const Wanted& wanted) {
    std::string error;
    stream = OggStream::Open(wanted.file, error);
    if (!stream) return Warn("Cannot load the music " + wanted.file + ": " + error);
    loop = wanted.loop;
    if (!AcquireAudioSubsystem()) {
      stream.reset();
      return Warn(std::string("No audio device (") + SDL_GetError() + "); the music is silent");
    }
    audio = true;
    SDL_AudioSpec want{};
    want.freq = stream->rate();
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(stream->channels());
    want.samples = kBufferFrames;
    want.callback = &Player::Fill;
    want.userdata = this;
    // SDL converts to whatever the device takes.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
      Warn(std::string("No audio device (") + SDL_GetError() + "); the music is silent");
      return Close();
    }
    SDL_PauseAudioDevice(device, 0);
  }

  void Close() {
    if (device != 0) SDL_CloseAudioDevice(device);  // waits for SDL's audio thread
    device = 0;
    stream.reset();
    if (audio) ReleaseAudioSubsystem();
    audio = false;
  }

  // The log belongs to the main loop; the same trouble is told once.
  void Warn(std::string message) {
    if (!warned.insert(message).second) return;
    MainLoopQueue::Post([message = std::move(message)] { Log::Warning(message); });
  }

  static void SDLCALL Fill(void* self, Uint8* out, int bytes) {
    auto& player = *static_cast<Player*>(self);
    player.stream->Fill(out, bytes, player.loop);
    const float volume = player.volume.load(std::memory_order_relaxed);
    if (volume >= 1) return;
    auto* samples = reinterpret_cast<int16_t*>(out);
    for (size_t i = 0, n = static_cast<size_t>(bytes) / sizeof(int16_t); i < n; ++i) {
      samples[i] = static_cast<int16_t>(samples[i] * volume);
    }
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::optional<Wanted> next;  // the latest wish wins: play then stop at once opens nothing
  bool quit = false;
  std::atomic<float> volume{1};  // read by Fill as it goes

  // The player's thread only (and Fill, while the device runs).
  std::unique_ptr<OggStream> stream;
  bool loop = true;
  bool audio = false;
  SDL_AudioDeviceID device = 0;
  std::set<std::string> warned;
  std::thread thread;  // last: starts once the rest is made
};

SdlMusic::SdlMusic() = default;
SdlMusic::~SdlMusic() = default;

void SdlMusic::Play(const std::string& file, bool loop) {
  playing_ = true;
  if (!player_) player_ = std::make_unique<Player>();
  player_->volume = volume_;
  player_->Want({file, loop});
}

void SdlMusic::Stop() {
  playing_ = false;
  if (player_) player_->Want({});
}

void SdlMusic::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (player_) player_->volume = volume_;
}

}  // namespace engine::sdl

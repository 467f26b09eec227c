/*
 * Plays short sound effects by mixing them into one SDL device that is open only while needed.
 * Play queues a request; the mixer's own thread takes it, loads the clip, opens the device and
 * adds a voice, which SDL's audio thread then mixes in Fill. The mutex guards the request queue
 * and the quit flag, while the device's lock guards the voices. Loading and opening thus happen
 * off the caller's thread.
 */
#include "engine/sdl/SdlEffects.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "AudioSubsystem.h"
#include "OggStream.h"
#include "engine/Log.h"
#include "engine/MainLoopQueue.h"

namespace engine::sdl {
namespace {

// The effects are made at the music's rate, in stereo; the device takes that and SDL converts.
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr Uint16 kBufferFrames = 1024;  // about 23 ms: an effect follows the tap closely
// Quiet this long, the device is let go.
constexpr auto kIdleBeforeClosing = std::chrono::seconds(2);

struct Request {
  std::string file;
  float volume = 1;
};

// One sounding instance of a clip. Voices share the cached samples but each has its own position,
// so a file can overlap itself. The position counts single samples, not stereo frames.
struct Voice {
  std::shared_ptr<const std::vector<int16_t>> samples;
  size_t next = 0;
  float volume = 1;
};

}  // namespace

// Owns the device on its own thread; SDL's audio thread calls Fill under the device's lock.
struct SdlEffects::Mixer {
  Mixer() : thread([this] { Run(); }) {}
  ~Mixer() {
    {
      const std::lock_guard lock(mutex);
      quit = true;
    }
    changed.notify_one();
    // Joined before the members go, since the thread uses them all.
    thread.join();
  }

  void Want(Request request) {
    {
      const std::lock_guard lock(mutex);
      requests.push_back(std::move(request));
    }
    changed.notify_one();
  }

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      const auto due = [this] { return quit || !requests.empty(); };
      if (device == 0) {
        // With no device there is nothing to let go, so the thread sleeps without a time limit.
        changed.wait(lock, due);
      } else if (!changed.wait_for(lock, kIdleBeforeClosing, due)) {
        // Released because closing waits for the audio thread, and Want should not block
        // meanwhile.
        lock.unlock();
        if (Quiet()) Close();
        lock.lock();
        // Back to the wait, whose condition is tested before sleeping, so a request queued while
        // the lock was off is not missed.
        continue;
      }
      // Quitting comes before the queue: requests not yet taken are dropped.
      if (quit) break;
      std::vector<Request> taken;
      // Taking the whole batch at once lets files load without the mutex held.
      taken.swap(requests);
      lock.unlock();
      for (const Request& request : taken) Start(request);
      lock.lock();
    }
    lock.unlock();
    Close();
  }

  void Start(const Request& request) {
    const std::shared_ptr<const std::vector<int16_t>> samples = Load(request.file);
    // The device is opened last, so a missing or empty clip never opens it.
    if (!samples || samples->empty() || !Open()) return;
    SDL_LockAudioDevice(device);
    voices.push_back({samples, 0, std::clamp(request.volume, 0.0f, 1.0f)});
    SDL_UnlockAudioDevice(device);
  }

  std::shared_ptr<const std::vector<int16_t>> Load(const std::string& file) {
    // A null entry is a file that failed before; it is returned without another try or warning.
    if (const auto known = clips.find(file); known != clips.end()) return known->second;
    std::shared_ptr<const std::vector<int16_t>>& clip = clips[file];  // a bad file is tried once
    std::string error;
    const std::unique_ptr<OggStream> stream = OggStream::Open(file, error);
    if (!stream) {
      Warn("Cannot load the sound " + file + ": " + error);
    } else if (stream->rate() != kRate || stream->channels() != kChannels) {
      Warn("The sound " + file + " is not " + std::to_string(kRate) + " Hz stereo; it is not played");
    } else {
      clip = std::make_shared<const std::vector<int16_t>>(stream->ReadAll());
    }
    return clip;
  }

  bool Open() {
    if (device != 0) return true;
    if (!AcquireAudioSubsystem()) {
      Warn(std::string("No audio device (") + SDL_GetError() + "); the sound effects are silent");
      return false;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = kBufferFrames;
    want.callback = &Mixer::Fill;
    want.userdata = this;
    device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
      Warn(std::string("No audio device (") + SDL_GetError() + "); the sound effects are silent");
      ReleaseAudioSubsystem();
      return false;
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
  }

  bool Quiet() {
    // Called on the mixer's thread, the only one that changes the device id, so the id needs no
    // lock.
    if (device == 0) return true;
    SDL_LockAudioDevice(device);
    const bool quiet = voices.empty();
    SDL_UnlockAudioDevice(device);
    return quiet;
  }

  void Close() {
    if (device == 0) return;
    SDL_CloseAudioDevice(device);  // waits for SDL's audio thread
    device = 0;
    // No callback can run once the device is closed, so the voices need no lock here.
    voices.clear();
    ReleaseAudioSubsystem();
  }

  // The log belongs to the main loop; the same trouble is told once.
  void Warn(std::string message) {
    if (!warned.insert(message).second) return;
    MainLoopQueue::Post([message = std::move(message)] { Log::Warning(message); });
  }

  static void SDLCALL Fill(void* self, Uint8* out, int bytes) {
    auto& mixer = *static_cast<Mixer*>(self);
    const size_t count = static_cast<size_t>(bytes) / sizeof(int16_t);
    auto* samples = reinterpret_cast<int16_t*>(out);
    // SDL expects the whole buffer written; this is the silence the voices are added to, and what
    // plays when there are none.
    std::fill(samples, samples + count, int16_t{0});
    for (Voice& voice : mixer.voices) {
      const std::vector<int16_t>& clip = *voice.samples;
      // With 2048 samples asked for, a clip of 5000 gives 2048, 2048 and then 904; the rest of
      // that last buffer keeps what is already mixed.
      const size_t n = std::min(count, clip.size() - voice.next);
      for (size_t i = 0; i < n; ++i) {
        const float mixed = samples[i] + clip[voice.next + i] * voice.volume;
        // Limited after each voice, so loud overlaps flatten instead of wrapping round: 30000 plus
        // 10000 at volume 0.5 is 35000, stored as 32767.
        samples[i] = static_cast<int16_t>(std::clamp(mixed, -32768.0f, 32767.0f));
      }
      voice.next += n;
    }
    // Finished voices leave here, which is how Quiet comes to see an empty list.
    std::erase_if(mixer.voices, [](const Voice& voice) { return voice.next >= voice.samples->size(); });
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Request> requests;
  bool quit = false;

  // The mixer's thread only (voices also Fill's, under the device's lock).
  std::map<std::string, std::shared_ptr<const std::vector<int16_t>>> clips;
  std::vector<Voice> voices;
  SDL_AudioDeviceID device = 0;
  std::set<std::string> warned;
  std::thread thread;  // last: starts once the rest is made
};

SdlEffects::SdlEffects() = default;
// Defaulted here, where Mixer is a complete type that the owning pointer can delete.
SdlEffects::~SdlEffects() = default;

void SdlEffects::Play(const std::string& file, float volume) {
  // An inaudible effect neither starts the mixer's thread nor loads its file.
  if (volume <= 0) return;
  if (!mixer_) mixer_ = std::make_unique<Mixer>();
  mixer_->Want({file, volume});
}

}  // namespace engine::sdl

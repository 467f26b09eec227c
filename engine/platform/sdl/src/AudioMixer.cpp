/*
 * Turns requests for music and effects into sound on three threads. The caller records a wish
 * under `mutex` and returns; the worker's thread takes the wishes in batches, decodes files and
 * opens or closes the device; the device's thread calls Fill, which mixes the stream and the
 * voices. What Fill touches is guarded by the output's lock, not by `mutex`, so slow loading holds
 * up neither the caller nor the sound. The worker is made by the first wish that needs it.
 */
#include "engine/sdl/AudioMixer.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "OggStream.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/MainLoopQueue.h"
#include "engine/sdl/MixSamples.h"

namespace engine::sdl {
namespace {

struct MusicWish {
  std::string file;  // empty: silence
  bool loop = true;
};

struct EffectWish {
  std::string file;
  float volume = 1;
};

using Clip = std::shared_ptr<const std::vector<int16_t>>;

struct Voice {
  Clip samples;
  // Counts single samples, not stereo pairs: one second at 44100 Hz moves it on by 88200.
  size_t next = 0;
  float volume = 1;
};

bool Plays(const OggStream& stream) { return stream.rate() == AudioOutput::kRate && stream.channels() == AudioOutput::kChannels; }

std::string FormatProblem(const std::string& file) {
  return file + " is not " + std::to_string(AudioOutput::kRate) + " Hz stereo";
}

}  // namespace

// Owns the device on its own thread; the device's thread calls Fill under the output's lock.
struct AudioMixer::Worker {
  Worker(AudioOutput& output, std::chrono::milliseconds idle)
      : output(output), idle(idle), thread(ThreadInContext([this] { Run(); })) {}
  ~Worker() {
    {
      // Set under the mutex, so that the change cannot slip in between the worker's check of `due`
      // and its going to sleep.
      const std::lock_guard lock(mutex);
      quit = true;
    }
    changed.notify_one();
    thread.join();
  }

  // Runs `record` before returning, under the mutex, so callers may capture their locals by
  // reference.
  void Wish(const std::function<void()>& record) {
    {
      const std::lock_guard lock(mutex);
      record();
      ++asked;
    }
    changed.notify_one();
  }

  void Settle() {
    std::unique_lock lock(mutex);
    settled.wait(lock, [this] { return taken == asked; });
  }

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      // Tests state rather than the signal itself, so a wish made while the worker was busy is
      // found at the next wait even though its notification went unheard.
      const auto due = [this] { return quit || music || !effects.empty(); };
      if (!open) {
        changed.wait(lock, due);
      } else if (!changed.wait_for(lock, idle, due)) {
        // The idle time passed without a wish. The mutex is released because Quiet and Close wait
        // on the device; if music still plays, the device stays open and another wait begins.
        lock.unlock();
        if (Quiet()) Close();
        lock.lock();
        continue;
      }
      if (quit) break;
      std::optional<MusicWish> nextMusic;
      nextMusic.swap(music);
      std::vector<EffectWish> nextEffects;
      nextEffects.swap(effects);
      // Read under the same lock as the wishes. If 3 were asked and a fourth arrives during
      // loading, `taken` becomes 3 while `asked` is 4, so Settle goes on waiting for the next
      // round.
      const uint64_t batch = asked;
      lock.unlock();
      if (nextMusic) StartMusic(*nextMusic);
      for (const EffectWish& effect : nextEffects) StartEffect(effect);
      lock.lock();
      taken = batch;
      settled.notify_all();
    }
    // Wishes still pending at quit are dropped but counted as taken, which releases a waiting
    // Settle.
    taken = asked;
    settled.notify_all();
    lock.unlock();
    Close();
  }

  // Opens the file and the device before taking the output's lock, which then covers only a swap.
  // An empty file name, or one that fails, leaves `next` null, so the swap silences the music that
  // played before.
  void StartMusic(const MusicWish& wish) {
    std::unique_ptr<OggStream> next;
    if (!wish.file.empty()) {
      std::string error;
      next = OggStream::Open(wish.file, error);
      if (!next) {
        Warn("Cannot load the music " + wish.file + ": " + error);
      } else if (!Plays(*next)) {
        Warn("The music " + FormatProblem(wish.file) + "; it is not played");
        next.reset();
      }
      if (next && !Open()) next.reset();
    }
    output.Locked([&] {
      stream.swap(next);
      loop = wish.loop;
    });
    // The stream that played is let go here, off the device's lock.
  }

  void StartEffect(const EffectWish& wish) {
    const Clip clip = Load(wish.file);
    // The device is opened last, so a clip that failed to load or holds no samples does not wake
    // it.
    if (!clip || clip->empty() || !Open()) return;
    output.Locked([&] { voices.push_back({clip, 0, std::clamp(wish.volume, 0.0f, 1.0f)}); });
  }

  Clip Load(const std::string& file) {
    if (const auto known = clips.find(file); known != clips.end()) return known->second;
    Clip& clip = clips[file];  // a bad file is tried once
    std::string error;
    const std::unique_ptr<OggStream> decoder = OggStream::Open(file, error);
    if (!decoder) {
      Warn("Cannot load the sound " + file + ": " + error);
    } else if (!Plays(*decoder)) {
      Warn("The sound " + FormatProblem(file) + "; it is not played");
    } else {
      clip = std::make_shared<const std::vector<int16_t>>(decoder->ReadAll());
    }
    return clip;
  }

  // The fixed kind "no device" makes the warning appear once even if the error's wording changes
  // between attempts.
  bool Open() {
    if (open) return true;
    std::string error;
    open = output.Open([this](std::span<int16_t> out) { Fill(out); }, error);
    // Tried again at the next sound, told once.
    if (!open) Warn("No audio device (" + error + "); the music and the sound effects are silent", "no device");
    return open;
  }

  bool Quiet() {
    bool quiet = true;
    // Fill removes finished voices on the device's thread, hence the lock.
    output.Locked([&] { quiet = !stream && voices.empty(); });
    return quiet;
  }

  void Close() {
    if (!open) return;
    // Must come first: it waits for a Fill under way, after which the stream and voices can be
    // cleared without the lock.
    output.Close();
    open = false;
    stream.reset();
    voices.clear();
  }

  // The log belongs to the main loop; the same trouble (by `kind`, or else by its words) is
  // told once.
  void Warn(std::string message, const std::string& kind = {}) {
    if (!warned.insert(kind.empty() ? message : kind).second) return;
    MainLoopQueue::Post([message = std::move(message)] { Log::Warning(message); });
  }

  void Fill(std::span<int16_t> out) {
    sources.clear();
    if (stream) {
      musicBuffer.resize(out.size());
      // The stream takes its size in bytes: 1024 samples are 2048 bytes.
      stream->Fill(reinterpret_cast<uint8_t*>(musicBuffer.data()), static_cast<int>(out.size() * sizeof(int16_t)), loop);
      sources.push_back({musicBuffer, musicVolume.load(std::memory_order_relaxed)});
    }
    for (Voice& voice : voices) {
      const std::span<const int16_t> rest = std::span(*voice.samples).subspan(voice.next);
      const size_t n = std::min(out.size(), rest.size());
      // A clip of 5000 samples and a buffer of 2048 give 2048, 2048 and then 904; MixSamples
      // treats the missing rest as silence.
      sources.push_back({rest.first(n), voice.volume});
      voice.next += n;
    }
    MixSamples(out, sources);
    // Only after mixing, since the sources point into the voices' samples.
    std::erase_if(voices, [](const Voice& voice) { return voice.next >= voice.samples->size(); });
  }

  AudioOutput& output;
  const std::chrono::milliseconds idle;

  std::mutex mutex;
  std::condition_variable changed, settled;
  std::optional<MusicWish> music;
  std::vector<EffectWish> effects;
  bool quit = false;
  // Wishes made and wishes dealt with, both under the mutex; `taken` never exceeds `asked`.
  uint64_t asked = 0, taken = 0;
  // Atomic so that a new volume reaches the next Fill without a wish or a lock.
  std::atomic<float> musicVolume{1};  // read by Fill as it goes

  // The worker's thread only.
  std::map<std::string, Clip> clips;
  std::set<std::string> warned;
  bool open = false;

  // Fill's, and the worker's under the output's lock.
  std::unique_ptr<OggStream> stream;
  bool loop = true;
  std::vector<Voice> voices;
  std::vector<int16_t> musicBuffer;
  std::vector<MixSource> sources;

  std::thread thread;  // last: starts once the rest is made
};

AudioMixer::AudioMixer(std::unique_ptr<AudioOutput> output, std::chrono::milliseconds idleBeforeClosing)
    : output_(std::move(output)), idleBeforeClosing_(idleBeforeClosing) {}

// Defined here, where Worker is complete. `worker_` is declared after `output_` and so goes first,
// joining its thread while the output still exists.
AudioMixer::~AudioMixer() = default;

AudioMixer::Worker& AudioMixer::Started() {
  if (!worker_) {
    worker_ = std::make_unique<Worker>(*output_, idleBeforeClosing_);
    // Carries over a volume set before there was a worker; no wish has been made yet, so nothing
    // can sound at the default.
    worker_->musicVolume = musicVolume_;
  }
  return *worker_;
}

void AudioMixer::SetMusic(std::string file, bool loop) {
  if (!worker_ && file.empty()) return;  // nothing plays yet
  Worker& worker = Started();
  // There is one slot for music, so a newer wish overwrites one not yet taken up, whereas effects
  // queue up.
  worker.Wish([&] { worker.music = MusicWish{std::move(file), loop}; });
}

void AudioMixer::SetMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (worker_) worker_->musicVolume = musicVolume_;
}

void AudioMixer::PlayEffect(std::string file, float volume) {
  if (volume <= 0) return;
  Worker& worker = Started();
  worker.Wish([&] { worker.effects.push_back({std::move(file), volume}); });
}

void AudioMixer::Settle() {
  // Without a worker no wish was ever recorded, so there is nothing to wait for.
  if (worker_) worker_->Settle();
}

}  // namespace engine::sdl

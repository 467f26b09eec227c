// The desktop's audio: the music and the sound effects share one device, mixed at their own
// volumes and clipped once; the device goes once all is quiet and opens again for the next
// sound; without a device the game stays silent with one warning.
#include "engine/sdl/AudioMixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/MainLoopQueue.h"
#include "engine/sdl/MixSamples.h"

namespace {

using engine::sdl::AudioMixer;
using engine::sdl::AudioOutput;
using engine::sdl::MixSamples;
using engine::sdl::MixSource;

const std::string kMusic = std::string(INLAY_ASSETS_DIR) + "/Audio/music.ogg";
const std::string kPickUp = std::string(INLAY_ASSETS_DIR) + "/Audio/Effects/pickup.ogg";
// How long the mixer stays quiet before it lets the device go, kept short so that the tests need
// not wait long.
constexpr std::chrono::milliseconds kShortIdle{20};

struct MixCase {
  const char* name;
  std::vector<int16_t> first, second;
  float firstVolume, secondVolume;
  // Its length also sets how many samples are asked for.
  std::vector<int16_t> mixed;
};

class Mixing : public testing::TestWithParam<MixCase> {};

TEST_P(Mixing, SumsAtEachVolumeAndClipsOnce) {
  const MixCase& c = GetParam();
  const MixSource sources[] = {{c.first, c.firstVolume}, {c.second, c.secondVolume}};
  // Filled with a value no case expects, so a sample left unwritten, or added to instead of
  // overwritten, shows up.
  std::vector<int16_t> out(c.mixed.size(), 1234);
  MixSamples(out, sources);
  EXPECT_EQ(out, c.mixed);
}

// In the first case 1000 + 500 * 0.5 = 1250 and -1000 + 500 * 0.5 = -750. In the second 60000 is
// cut to 32767, while 20000 + 12767 reaches 32767 exactly. The cancelling pair would not give 0
// and -1 if the sources were clipped or scaled on the way.
INSTANTIATE_TEST_SUITE_P(
    Cases, Mixing,
    testing::Values(MixCase{"AtTheirVolumes", {1000, -1000}, {500, 500}, 1, 0.5f, {1250, -750}},
                    MixCase{"ClippedAtTheTop", {30000, 20000}, {30000, 12767}, 1, 1, {32767, 32767}},
                    MixCase{"ClippedAtTheBottom", {-30000}, {-30000}, 1, 1, {-32768}},
                    // Clipping after the sum: a loud pair that cancels stays silent.
                    MixCase{"CancellingWithoutClipping", {32767, -32768}, {-32767, 32767}, 1, 1, {0, -1}},
                    MixCase{"AShortSourceThenSilence", {100, 100, 100}, {50}, 1, 1, {150, 100, 100}},
                    MixCase{"SilentAtVolumeZero", {8000, 8000}, {-3}, 0, 1, {-3, 0}}),
    [](const testing::TestParamInfo<MixCase>& info) { return std::string(info.param.name); });

// A device that counts its openings and is filled when the test pulls sound from it.
struct Device {
  // Plays the part of the audio device's lock: filling, opening, closing and locked changes all
  // exclude one another.
  std::mutex mutex;
  bool available = true;
  int opens = 0, closes = 0;
  AudioOutput::Fill fill;

  std::vector<int16_t> Pull(size_t samples) {
    const std::lock_guard lock(mutex);
    std::vector<int16_t> out(samples, 0);
    // With no fill set, before opening or after closing, the zeros stay and the pull reads as
    // silence.
    if (fill) fill(out);
    return out;
  }
  int Closes() {
    const std::lock_guard lock(mutex);
    return closes;
  }
};

class CountingOutput final : public AudioOutput {
 public:
  explicit CountingOutput(Device& device) : device_(device) {}
  bool Open(Fill fill, std::string& error) override {
    const std::lock_guard lock(device_.mutex);
    // Counts attempts, so a refused opening is included.
    ++device_.opens;
    if (!device_.available) {
      error = "none here";
      return false;
    }
    device_.fill = std::move(fill);
    return true;
  }
  void Close() override {
    const std::lock_guard lock(device_.mutex);
    ++device_.closes;
    // Dropped under the lock, so no pull is still inside the callback once Close returns.
    device_.fill = {};
  }
  // The change runs while the mutex is held and the mutex is not recursive, so it must not call
  // back into this output.
  void Locked(const std::function<void()>& change) override {
    const std::lock_guard lock(device_.mutex);
    change();
  }

 private:
  // Not owned: the tests declare the Device before the mixer, so it is destroyed after it.
  Device& device_;
};

bool Silent(const std::vector<int16_t>& samples) {
  for (const int16_t s : samples) {
    if (s != 0) return false;
  }
  return true;
}

TEST(AudioMixerTest, MusicAndEffectsShareOneDeviceThatGoesOnceAllIsQuiet) {
  Device device;
  AudioMixer mixer(std::make_unique<CountingOutput>(device), kShortIdle);
  mixer.SetMusic(kMusic, true);
  mixer.PlayEffect(kPickUp, 1);
  mixer.PlayEffect(kPickUp, 0.5f);
  // Settle comes before each look at the device, so that the requests made so far have taken
  // effect.
  mixer.Settle();
  EXPECT_EQ(device.opens, 1);
  EXPECT_FALSE(Silent(device.Pull(4096)));

  // The music stops and the effects play out: the device is let go a moment later.
  mixer.SetMusic({}, true);
  mixer.Settle();
  // Sound moves on only when it is pulled, so the condition does the work: it pulls until a whole
  // block is silent, at most 200 times.
  for (int i = 0; i < 200 && !Silent(device.Pull(AudioOutput::kRate)); ++i) {
  }
  // Closing happens in its own time after the idle delay; this waits up to 500 * 5 ms = 2.5 s for
  // it.
  for (int i = 0; i < 500 && device.Closes() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(device.Closes(), 1);

  mixer.PlayEffect(kPickUp, 1);
  mixer.Settle();
  EXPECT_EQ(device.opens, 2);
}

// Played together, two halves of an effect sound as the whole one; silent music adds nothing.
TEST(AudioMixerTest, EachSoundPlaysAtItsOwnVolume) {
  // Each recipe gets a new device and mixer, so every result starts at the first sample and can be
  // compared one by one.
  const auto pulled = [](const std::function<void(AudioMixer&)>& play) {
    Device device;
    AudioMixer mixer(std::make_unique<CountingOutput>(device), kShortIdle);
    play(mixer);
    mixer.Settle();
    return device.Pull(8192);
  };
  const std::vector<int16_t> whole = pulled([](AudioMixer& m) { m.PlayEffect(kPickUp, 1); });
  ASSERT_FALSE(Silent(whole));
  const std::vector<int16_t> halves = pulled([](AudioMixer& m) {
    m.PlayEffect(kPickUp, 0.5f);
    m.PlayEffect(kPickUp, 0.5f);
  });
  ASSERT_EQ(halves.size(), whole.size());
  // A difference of one allows for rounding when a sample is halved.
  for (size_t i = 0; i < whole.size(); ++i) ASSERT_NEAR(halves[i], whole[i], 1) << "sample " << i;

  const std::vector<int16_t> overSilentMusic = pulled([](AudioMixer& m) {
    m.SetMusicVolume(0);
    m.SetMusic(kMusic, true);
    m.PlayEffect(kPickUp, 1);
  });
  EXPECT_EQ(overSilentMusic, whole);
  // Shows that the music is audible at its default volume, without which the equality above would
  // prove nothing.
  EXPECT_FALSE(Silent(pulled([](AudioMixer& m) { m.SetMusic(kMusic, true); })));
}

TEST(AudioMixerTest, WithoutADeviceTheGameIsSilentWithOneWarning) {
  const engine::LogCapture log;
  Device device;
  device.available = false;
  {
    AudioMixer mixer(std::make_unique<CountingOutput>(device), kShortIdle);
    mixer.SetMusic(kMusic, true);
    for (int i = 0; i < 3; ++i) mixer.PlayEffect(kPickUp, 1);
    mixer.Settle();
  }
  // The mixer is gone by now, so draining the main loop's queue brings out whatever it posted, and
  // no further warning can follow.
  engine::MainLoopQueue::Drain();
  // How often the mixer tries again is left open; only the number of warnings is fixed.
  EXPECT_GE(device.opens, 1);
  size_t warnings = 0;
  for (const engine::LogLine& line : log.Lines()) warnings += line.level == engine::LogLevel::Warning ? 1 : 0;
  EXPECT_EQ(warnings, 1u);
  EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "No audio device (none here)"));
}

}  // namespace

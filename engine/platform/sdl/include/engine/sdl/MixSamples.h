// Sums sounds into one buffer of 16-bit samples, each at its own volume.
#pragma once

#include <cstdint>
#include <span>

namespace engine::sdl {

struct MixSource {
  std::span<const int16_t> samples;  // may be shorter than the buffer: silence after its end
  float volume = 1;                  // 0 silent .. 1 as recorded
};

// Writes the sum of `sources` into `out`, clipped to the 16-bit range once, after adding, so
// that two loud sounds meeting flatten at the top instead of wrapping round.
void MixSamples(std::span<int16_t> out, std::span<const MixSource> sources);

}  // namespace engine::sdl

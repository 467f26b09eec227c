/*
 * Adds the sources up in float, sample by sample; a source shorter than `out` is silent after its
 * end.
 */
#include "engine/sdl/MixSamples.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

void MixSamples(std::span<int16_t> out, std::span<const MixSource> sources) {
  for (size_t i = 0; i < out.size(); ++i) {
    float sum = 0;
    for (const MixSource& source : sources) {
      if (i < source.samples.size()) sum += static_cast<float>(source.samples[i]) * source.volume;
    }
    // Clamping before the conversion prevents wrap-around: two samples of 30000 at volume 1 sum to
    // 60000 and are written as 32767.
    out[i] = static_cast<int16_t>(std::lround(std::clamp(sum, -32768.0f, 32767.0f)));
  }
}

}  // namespace engine::sdl

// An OGG Vorbis file decoded piece by piece into 16-bit samples, for the music player.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::sdl {

class OggStream {
 public:
  // nullptr with `error` set when the file cannot be read as OGG Vorbis.
  static std::unique_ptr<OggStream> Open(const std::string& file, std::string& error);
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  int rate() const { return rate_; }
  int channels() const { return channels_; }
  // Fills `bytes` with interleaved signed 16-bit samples in the machine's byte order. A looping
  // stream starts over at its end; any other is silent after it.
  void Fill(uint8_t* out, int bytes, bool loop);
  // The rest of the stream, decoded at once: for short sounds kept whole in memory.
  std::vector<int16_t> ReadAll();

 private:
  OggStream() = default;

  OggVorbis_File file_{};
  int rate_ = 0, channels_ = 0;
};

}  // namespace engine::sdl

/*
 * Wraps vorbisfile so that music can be decoded in pieces with Fill and short sounds in one go
 * with ReadAll. Open is the only way to get a stream and returns one only when it has a positive
 * rate and channel count. Both readers advance the same position in the file.
 */
#include "OggStream.h"

#include <SDL_endian.h>

#include <cstring>

namespace engine::sdl {

std::unique_ptr<OggStream> OggStream::Open(const std::string& file, std::string& error) {
  std::unique_ptr<OggStream> stream(new OggStream());
  if (ov_fopen(file.c_str(), &stream->file_) != 0) {
    error = "not an OGG Vorbis file, or it cannot be read";
    std::memset(&stream->file_, 0, sizeof stream->file_);  // nothing for ov_clear to free
    return nullptr;
  }
  const vorbis_info* info = ov_info(&stream->file_, -1);
  if (!info || info->rate <= 0 || info->channels <= 0) {
    error = "it holds no sound";
    // The file is open by now; dropping `stream` runs ov_clear, which closes it.
    return nullptr;
  }
  stream->rate_ = static_cast<int>(info->rate);
  stream->channels_ = info->channels;
  return stream;
}

OggStream::~OggStream() { ov_clear(&file_); }

void OggStream::Fill(uint8_t* out, int bytes, bool loop) {
  constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  constexpr int kSampleBytes = 2, kSigned = 1;
  int done = 0;
  bool startedOver = false;  // a second end in a row: the file has nothing to loop
  while (done < bytes) {
    int section = 0;
    // ov_read may return fewer bytes than asked for, hence the loop.
    const long got = ov_read(&file_, reinterpret_cast<char*>(out + done), bytes - done, kBigEndian, kSampleBytes, kSigned, &section);
    if (got > 0) {
      done += static_cast<int>(got);
      startedOver = false;
    } else if (got == OV_HOLE) {
      continue;  // a gap in the data; decoding goes on after it
    } else if (got == 0 && loop && !startedOver && ov_pcm_seek(&file_, 0) == 0) {
      // Cleared again by the next decoded data. For a file without samples, the first end seeks
      // back and the second one leaves the loop instead of spinning forever.
      startedOver = true;
    } else {
      break;
    }
  }
  // Silences whatever was not decoded, be it after the end, an error or a failed seek; with a full
  // buffer this sets zero bytes.
  std::memset(out + done, 0, static_cast<size_t>(bytes - done));
}

std::vector<int16_t> OggStream::ReadAll() {
  constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  constexpr int kChunkBytes = 8192;
  std::vector<int16_t> samples;
  for (;;) {
    const size_t old = samples.size();
    samples.resize(old + kChunkBytes / 2);
    int section = 0;
    const long got = ov_read(&file_, reinterpret_cast<char*>(samples.data() + old), kChunkBytes, kBigEndian, 2, 1, &section);
    // Cuts the chunk back to what was decoded: 3000 bytes keep 1500 of its 4096 samples, and an
    // end, gap or error keeps none.
    samples.resize(old + (got > 0 ? static_cast<size_t>(got) / 2 : 0));
    if (got == OV_HOLE) continue;
    if (got <= 0) break;
  }
  return samples;
}

}  // namespace engine::sdl

// SVG rasters kept on disk between runs, one file per picture content and size, so that a warm
// start rasterises nothing. An entry is checked when read (its format, the picture's content,
// the size, a checksum of the pixels); one that does not match is ignored and made again.
// Entries are written on a thread of their own through SafeFile, so a frame never waits for
// the disk, and the oldest go once the folder outgrows its budget. The folder is safe to delete.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "SdlHandles.h"

namespace engine::sdl {

class RasterCache {
 public:
  static constexpr uintmax_t kBudgetBytes = 96u << 20;

  // `folder` is made when the first entry is written; empty: nothing is kept.
  explicit RasterCache(std::string folder);
  ~RasterCache();  // writes what is queued first
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  // The raster of the picture whose file holds `svg`, made for `width` × `height`; nullptr
  // when there is none or it does not check out. Safe to call from several threads.
  SurfacePtr Find(std::string_view svg, int width, int height);
  uint64_t kept() const { return kept_; }  // rasters found so far
  // Queues `raster` to be kept under that key. Safe to call from several threads.
  void Keep(std::string_view svg, int width, int height, const SDL_Surface& raster);

  const std::string& folder() const { return folder_; }

 private:
  struct Write {
    std::string path;
    std::string bytes;
  };

  std::string PathOf(uint64_t contentHash, int width, int height) const;
  void WriteQueued();
  void Prune() const;

  std::string folder_;
  std::atomic<uint64_t> kept_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Write> queue_;
  bool stopping_ = false;
  std::thread writer_;  // started with the first entry kept
};

}  // namespace engine::sdl

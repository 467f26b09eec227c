/*
 * Keeps rendered pictures on disk, named by a hash of their source and the size asked for. Find
 * reads and checks a file on the calling thread and treats every mismatch as a miss, so the caller
 * simply renders again. Keep copies the pixels and queues them for a single writer thread, which
 * adds the checksum, replaces the file and prunes the folder. The mutex guards the queue and the
 * stop flag; disk work is done without it.
 */
#include "RasterCache.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/Context.h"
#include "engine/SafeFile.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'I', 'N', 'L', 'A', 'Y', 'R', 'S', '1'};
constexpr std::string_view kExtension = ".raster";
// A write killed half way leaves SafeFile's temporary behind; one this old is nobody's.
constexpr auto kAbandonedAfter = std::chrono::minutes(10);

// Copied to and from the file as raw memory, so a change to the fields changes the file format.
struct Header {
  char magic[8];
  uint64_t content;  // hash of the picture's file
  uint32_t requestedWidth, requestedHeight;
  uint32_t width, height;  // of the raster, which keeps the picture's proportions inside the request
  uint64_t checksum;       // of the pixels
};
// 8 + 8 + 4 * 4 + 8 leaves no padding, so no stray bytes reach the file.
static_assert(sizeof(Header) == 40);

uint64_t ContentHash(std::string_view bytes) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

// Eight bytes a step, so checking a full-screen raster costs about a millisecond.
uint64_t Checksum(const unsigned char* data, size_t size) {
  // Starting from the size makes the length part of the checksum.
  uint64_t h = 0x9E3779B97F4A7C15ull ^ size;
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, data + i, 8);
    h = (h ^ word) * 1099511628211ull;
    // Multiplying carries changes only upwards; this folds the high bits back into the low ones.
    h ^= h >> 29;
  }
  // The tail goes byte by byte: 20 bytes take two words and then four single steps.
  for (; i < size; ++i) h = (h ^ data[i]) * 1099511628211ull;
  return h;
}

// The raster stays inside the size asked for, give or take the rounding of one pixel.
bool Plausible(const Header& h, uint64_t content, int width, int height) {
  // The limits on width and height also bound the byte count that Find computes from them.
  return std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.content == content &&
         h.requestedWidth == static_cast<uint32_t>(width) && h.requestedHeight == static_cast<uint32_t>(height) &&
         h.width > 0 && h.height > 0 && h.width <= h.requestedWidth + 1 && h.height <= h.requestedHeight + 1;
}

size_t LargestFile(int width, int height) {
  // The + 1 matches the rounding that Plausible allows: 100x50 gives 40 + 101 * 51 * 4 = 20644
  // bytes.
  return sizeof(Header) + static_cast<size_t>(width + 1) * static_cast<size_t>(height + 1) * 4;
}

}  // namespace

RasterCache::RasterCache(std::string folder) : folder_(std::move(folder)) {}

// Waits for the writer, which first writes everything still queued.
RasterCache::~RasterCache() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (writer_.joinable()) writer_.join();
}

std::string RasterCache::PathOf(uint64_t contentHash, int width, int height) const {
  char name[64];
  // Hash 0xab at 32x16 gives "00000000000000ab-32x16"; the longest possible name fits the buffer.
  std::snprintf(name, sizeof name, "%016llx-%dx%d", static_cast<unsigned long long>(contentHash), width, height);
  return (fs::path(folder_) / (std::string(name) + std::string(kExtension))).string();
}

SurfacePtr RasterCache::Find(std::string_view svg, int width, int height) {
  if (folder_.empty() || width <= 0 || height <= 0) return nullptr;
  const uint64_t content = ContentHash(svg);
  const FileRead read = SafeFile::ReadPlain(PathOf(content, width, height), LargestFile(width, height));
  if (read.outcome != FileRead::Outcome::Read || read.text.size() < sizeof(Header)) return nullptr;
  Header header;
  // Copied out instead of cast, since the string's bytes need not be aligned for a Header.
  std::memcpy(&header, read.text.data(), sizeof header);
  if (!Plausible(header, content, width, height)) return nullptr;
  const size_t rowBytes = static_cast<size_t>(header.width) * 4;
  const size_t bytes = rowBytes * header.height;
  const auto* pixels = reinterpret_cast<const unsigned char*>(read.text.data()) + sizeof header;
  // The size must match exactly before the checksum runs, or it would read past the end of a
  // truncated file.
  if (read.text.size() != sizeof header + bytes || Checksum(pixels, bytes) != header.checksum) return nullptr;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(header.width), static_cast<int>(header.height),
                                                     32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return nullptr;
  for (uint32_t y = 0; y < header.height; ++y) {
    // The file's rows are packed, while the surface's pitch may include padding.
    std::memcpy(static_cast<unsigned char*>(surface->pixels) + y * surface->pitch, pixels + y * rowBytes, rowBytes);
  }
  // Counts rasters found in the cache, not those stored by Keep.
  ++kept_;
  return surface;
}

// The raster is copied before this returns, so the caller may change or free it at once.
void RasterCache::Keep(std::string_view svg, int width, int height, const SDL_Surface& raster) {
  if (folder_.empty() || width <= 0 || height <= 0) return;
  // SDL's parameter is not const, but the conversion only reads its source.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&raster), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return;
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.content = ContentHash(svg);
  header.requestedWidth = static_cast<uint32_t>(width);
  header.requestedHeight = static_cast<uint32_t>(height);
  header.width = static_cast<uint32_t>(rgba->w);
  header.height = static_cast<uint32_t>(rgba->h);
  const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  std::string bytes(sizeof header + rowBytes * rgba->h, '\0');
  auto* pixels = reinterpret_cast<unsigned char*>(bytes.data()) + sizeof header;
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(pixels + y * rowBytes, static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch, rowBytes);
  }
  std::memcpy(bytes.data(), &header, sizeof header);  // the writer adds the checksum
  const std::lock_guard lock(mutex_);
  queue_.push_back({PathOf(header.content, width, height), std::move(bytes)});
  // The thread starts with the first raster to keep, so a run that stores nothing has no writer.
  if (!writer_.joinable()) writer_ = ThreadInContext([this] { WriteQueued(); });
  wake_.notify_one();
}

void RasterCache::WriteQueued() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Testing the queue rather than the flag is what lets a stop wait until the queue is empty.
    if (queue_.empty()) return;  // stopping, with everything written
    Write write = std::move(queue_.front());
    queue_.pop_front();
    // Released during the checksum and the disk work, so Keep is not held up by a slow disk.
    lock.unlock();
    Header header;
    std::memcpy(&header, write.bytes.data(), sizeof header);
    const auto* pixels = reinterpret_cast<const unsigned char*>(write.bytes.data()) + sizeof header;
    header.checksum = Checksum(pixels, write.bytes.size() - sizeof header);
    std::memcpy(write.bytes.data(), &header, sizeof header);
    // A cache that cannot be written only costs the next start its time: nothing to report.
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // Only a successful write can have grown the folder, so only then is it pruned.
    if (SafeFile::Replace(write.path, write.bytes)) Prune();
    lock.lock();
  }
}

// Clears abandoned temporaries, then deletes the rasters written longest ago until the rest fits
// the budget.
void RasterCache::Prune() const {
  struct Entry {
    fs::path path;
    fs::file_time_type written;
    uintmax_t size;
  };
  std::vector<Entry> entries;
  uintmax_t total = 0;
  const auto now = fs::file_time_type::clock::now();
  std::error_code ec;
  // If the folder cannot be opened, the iterator is already at its end and nothing happens.
  for (const fs::directory_entry& e : fs::directory_iterator(folder_, ec)) {
    std::error_code entryError;
    if (!e.is_regular_file(entryError)) continue;
    const fs::file_time_type written = e.last_write_time(entryError);
    // A file that vanishes or cannot be examined during the scan is passed over.
    if (entryError) continue;
    const std::string name = e.path().filename().string();
    if (name.ends_with(".tmp") && now - written > kAbandonedAfter) {
      fs::remove(e.path(), entryError);
    } else if (name.ends_with(kExtension)) {
      const uintmax_t size = e.file_size(entryError);
      if (entryError) continue;
      entries.push_back({e.path(), written, size});
      total += size;
    }
  }
  if (total <= kBudgetBytes) return;
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.written < b.written; });
  for (const Entry& e : entries) {
    // With a budget of 100 and files of 30, 50 and 40 from oldest to newest, removing the first
    // leaves 90 and the loop stops.
    if (total <= kBudgetBytes) break;
    std::error_code removeError;
    // A file that could not be removed still counts, so the next oldest is tried in its place.
    if (fs::remove(e.path, removeError)) total -= e.size;
  }
}

}  // namespace engine::sdl

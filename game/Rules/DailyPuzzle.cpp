#include "Rules/DailyPuzzle.h"

#include <cstdio>
#include <optional>
#include <set>
#include <stdexcept>

#include "Rules/Difficulty.h"
#include "Rules/Generator.h"

namespace rules {
namespace {

std::string Format(const char* pattern, const CalendarDay& day) {
  char text[32];
  std::snprintf(text, sizeof text, pattern, day.year, day.month, day.day);
  return text;
}

// Seeds tried after the day's own when a generator finds nothing (it never has so far); the
// same sequence for everyone, so the day's puzzle stays one.
constexpr uint64_t kFallbackSeeds = 8;
constexpr uint64_t kFallbackStride = 100000000;  // beyond any yyyymmdd

}  // namespace

std::string CalendarDay::Stamp() const { return Format("%04d%02d%02d", *this); }
std::string CalendarDay::Iso() const { return Format("%04d-%02d-%02d", *this); }

std::vector<LevelBlock> DailyPuzzle(const Catalogue& catalogue, CalendarDay day) {
  const Difficulty& unique = *Difficulty::Find("unique");
  const uint64_t seed = static_cast<uint64_t>(day.year) * 10000 + static_cast<uint64_t>(day.month) * 100 + static_cast<uint64_t>(day.day);
  for (uint64_t attempt = 0; attempt <= kFallbackSeeds; ++attempt) {
    std::set<uint64_t> usedLayouts;
    Generator generator(catalogue, seed + attempt * kFallbackStride);
    if (std::optional<GeneratedLevel> level = generator.Next(unique, false, usedLayouts)) return std::move(level->blocks);
  }
  throw std::runtime_error("no daily puzzle found for " + day.Iso());
}

}  // namespace rules

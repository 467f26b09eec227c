/*
 * Finds the level files of a folder and picks the catalogue to read them with. List keeps the
 * regular files whose names LevelNumber accepts. ReadCatalogue returns a catalogue even when
 * reading it raised problems, so callers must look at the problem list before they use it.
 */
#include "LevelFolder.h"

#include <algorithm>

#include "TextFile.h"
#include "engine/Parse.h"

namespace levels {
namespace {

const std::filesystem::path kCatalogue = std::filesystem::path("Data") / "ItemDatabase.csv";

}  // namespace

std::filesystem::path LevelFolder::BundledAssets() { return INLAY_ASSETS_DIR; }

std::optional<int32_t> LevelFolder::LevelNumber(const std::string& fileName) {
  constexpr std::string_view kExtension = ".csv";
  // Refuses a bare ".csv" too, which keeps digits from being empty when front() is called below.
  if (fileName.size() <= kExtension.size() || !fileName.ends_with(kExtension)) return std::nullopt;
  const std::string digits = fileName.substr(0, fileName.size() - kExtension.size());
  const bool plainDigits = digits.front() != '0' && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  int32_t number = 0;
  if (!plainDigits || !engine::TryParseInt32(digits, number)) return std::nullopt;
  return number;
}

std::vector<LevelEntry> LevelFolder::List(const std::filesystem::path& folder) {
  std::vector<LevelEntry> entries;
  std::error_code error;
  // A folder that cannot be opened sets the error and gives an end iterator, so the list comes
  // back empty.
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    if (!item.is_regular_file(error)) continue;
    if (std::optional<int32_t> number = LevelNumber(item.path().filename().string())) entries.push_back({*number, item.path()});
  }
  // Directory order is unspecified. Sorting by number puts 10 after 9, and callers rely on it to
  // compare neighbours and to take the last level from back().
  std::sort(entries.begin(), entries.end(), [](const LevelEntry& a, const LevelEntry& b) { return a.number < b.number; });
  return entries;
}

FolderCatalogue LevelFolder::ReadCatalogue(const std::filesystem::path& folder) {
  const std::filesystem::path own = folder / kCatalogue;
  std::error_code error;
  const bool hasOwn = std::filesystem::exists(own, error);
  const std::filesystem::path path = hasOwn ? own : BundledAssets() / kCatalogue;
  // Problem lines name the folder's own catalogue by its path inside the folder and the bundled
  // one by its whole path, which shows which of the two was read.
  rules::ProblemList problems(hasOwn ? kCatalogue.generic_string() : path.string());
  rules::Catalogue catalogue = rules::Catalogue::Read(TextFile::Read(path), problems);
  return {std::move(catalogue), std::move(problems)};
}

}  // namespace levels

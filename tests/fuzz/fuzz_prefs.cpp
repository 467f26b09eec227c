// The preference file: whatever lies in prefs.json, opening it either keeps it or moves it aside
// with the store empty; values then set and saved read back the same after opening again, a
// file the store wrote itself is never set aside, and saving what it read writes the same file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/PlayerPrefs.h"
#include "support/TempDir.h"

namespace {

using engine::PlayerPrefs;
using fuzzsupport::Check;

namespace fs = std::filesystem;

// The keys the game keeps, plus one it never writes.
constexpr std::string_view kKeys[] = {"CurrentLevel", "LevelStar", "DailyReward", "GameBg",
                                      "LanguageIndex", "SoundSetting", "Unused"};

struct Snapshot {
  bool present;
  int32_t number;
  std::string text;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Read(std::string_view key) {
  return {PlayerPrefs::HasKey(key), PlayerPrefs::GetInt(key, INT32_MIN), PlayerPrefs::GetString(key, "\x01")};
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const testsupport::TempDir folder;
  const std::string file = folder.File("prefs.json");
  const std::string aside = file + ".corrupt";
  std::error_code ec;
  fs::remove(aside, ec);
  const std::string_view input = fuzzsupport::AsText(data, size);
  folder.Write("prefs.json", input);

  PlayerPrefs::Open(folder.path(), "prefs.json");
  const bool setAside = Exists(aside);
  Check(setAside != Exists(file), "the file was neither kept nor moved aside");
  for (std::string_view key : kKeys) {
    Check(!setAside || !PlayerPrefs::HasKey(key), "a file set aside still gave values");
  }

  // The game's own writes beside what was read: a number, a string, and raw input bytes that
  // need not be UTF-8 (stored with replacement characters, so left out of the comparison).
  PlayerPrefs::SetInt("CurrentLevel", static_cast<int32_t>(size));
  PlayerPrefs::SetString("DailyReward", std::to_string(size));
  PlayerPrefs::SetString("PlayerName", input.substr(0, 64));
  Snapshot before[std::size(kKeys)];
  for (size_t i = 0; i < std::size(kKeys); ++i) before[i] = Read(kKeys[i]);
  Check(PlayerPrefs::Save(), "the preferences could not be saved");

  const std::string written = folder.Read("prefs.json");

  fs::remove(aside, ec);
  PlayerPrefs::Open(folder.path(), "prefs.json");
  Check(!Exists(aside), "a file the store wrote itself was set aside");
  for (size_t i = 0; i < std::size(kKeys); ++i) Check(Read(kKeys[i]) == before[i], "a value changed on reload");
  Check(PlayerPrefs::Save() && folder.Read("prefs.json") == written, "saving what was read wrote another file");
  PlayerPrefs::Reset();
  return 0;
}

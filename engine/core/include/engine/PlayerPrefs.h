// The preference store: 32-bit integers and strings by key, one flat JSON file, saved only on
// an explicit Save(). Saves replace the file whole (SafeFile) and take turns with other copies
// of the program on the same folder through a lock file beside it; the last copy to save wins.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
 public:
  static constexpr size_t kMaxFileBytes = 1024 * 1024;

  // Loads `<folder>/<fileName>`. A missing file starts empty. A key that holds neither a 32-bit
  // integer nor a string is left out with a warning naming it; the other keys are kept. A file
  // that is not a JSON object, cannot be read or is larger than kMaxFileBytes is moved aside
  // (<fileName>.corrupt, replacing an older one); a folder, FIFO or device at its place is left
  // alone unread; either way a warning is logged and the store starts empty.
  static void Open(const std::string& folder, const std::string& fileName);
  // Forgets every value and the file (tests).
  static void Reset();

  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  // The stored value when it lies in [min, max]; otherwise the default, with one warning
  // naming the key.
  static int32_t GetIntInRange(std::string_view key, int32_t defaultValue, int32_t min, int32_t max);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int32_t value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);

  // Writes every value so far; returns whether the file holds them. A file known to hold them
  // already (as read, or as last saved) is not written again. When saving starts to fail (a
  // read-only folder, a full disk) that is logged once and play goes on with the values in
  // memory; LastSaveFailed() tells the game so that it can tell the player.
  static bool Save();
  static bool LastSaveFailed();
  static const std::string& FilePath();
};

}  // namespace engine

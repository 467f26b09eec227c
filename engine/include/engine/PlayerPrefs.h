// The preference store: 32-bit integers and strings by key, one flat JSON file, saved only on
// an explicit Save(), atomically (temporary file, flush, rename).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
 public:
  // Loads `<folder>/prefs.json`. A missing file starts empty; an unreadable or corrupt one is
  // moved aside (prefs.json.corrupt, replacing an older one), a warning is logged and the
  // store starts empty.
  static void Open(const std::string& folder);
  // Forgets every value and the file (tests).
  static void Reset();

  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int32_t value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);

  // Writes every value so far. A folder that cannot be written is logged; play goes on.
  // Returns whether the file was written.
  static bool Save();
  static const std::string& FilePath();
};

}  // namespace engine

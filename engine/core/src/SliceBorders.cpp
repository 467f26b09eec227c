/*
 * Loads the border table from JSON and limits the damage of bad input: an unusable file gives an
 * empty table, a bad entry loses only itself.
 */
#include "SliceBorders.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/FileText.h"
#include "engine/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Passing this test is what lets the float conversions below run without throwing. [4, 0, 2.5, 4]
// passes; [4, 4, 4], [4, -1, 4, 4] and ["4", 4, 4, 4] do not.
bool IsBorder(const Json& value) {
  if (!value.is_array() || value.size() != 4) return false;
  for (const Json& side : value) {
    if (!side.is_number() || side.get<double>() < 0) return false;
  }
  return true;
}

}  // namespace

SliceBorderTable ReadSliceBorders(const std::string& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return {};
  std::string error;
  const std::optional<std::string> text = ReadFileText(file, &error);
  if (!text) {
    Log::Warning("Nine-slice borders " + file + " cannot be read: " + error + "; no borders applied");
    return {};
  }
  // The false argument turns off exceptions, so a syntax error comes back as a discarded value.
  const Json json = Json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Log::Warning("Nine-slice borders " + file + " are not a JSON object; no borders applied");
    return {};
  }
  SliceBorderTable table;
  for (const auto& [path, value] : json.items()) {
    if (!IsBorder(value)) {
      Log::Warning("Nine-slice border of \"" + path + "\" in " + file +
                   " is not [left, bottom, right, top] in pixels; ignored");
      continue;
    }
    table[path] = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
  }
  return table;
}

}  // namespace engine

/*
 * Keeps integer and string preferences in memory, backed by prefs.json in the folder given to
 * Open. Open reads the whole file; getters and setters then work on the map alone, and changes
 * reach the disk only through Save. A file that cannot be read, or that holds even one unsupported
 * value, is set aside as a whole and the map starts empty. The state is one static object without
 * a lock.
 */
#include "engine/PlayerPrefs.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Value = std::variant<int32_t, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct PrefsState {
  std::string folder;
  // Empty until Open, which is how Save knows that there is nowhere to write.
  std::string filePath;
  Values values;
  std::set<std::string, std::less<>> mismatchWarned;  // one warning per key read with the wrong type
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

// Accepts strings and integers in the int32 range. 2147483648, 1.5, true and null all give
// nothing.
std::optional<Value> ToValue(const Json& json) {
  if (json.is_string()) return Value(json.get<std::string>());
  if (json.is_number_integer()) {
    // Both signed and unsigned JSON integers must fit 32 bits; anything else is not ours.
    if (json.is_number_unsigned()) {
      // Fetched as unsigned because a huge value would wrap as int64: 18446744073709551615 would
      // turn into -1 and pass the range check.
      const auto u = json.get<uint64_t>();
      if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return Value(static_cast<int32_t>(u));
      return std::nullopt;
    }
    const auto i = json.get<int64_t>();
    if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max()) {
      return Value(static_cast<int32_t>(i));
    }
  }
  return std::nullopt;
}

// The reason the text is not a preference file, or nothing when it is.
std::optional<std::string> ParseValues(const std::string& text, Values& out) {
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) return "not valid JSON";
  if (!json.is_object()) return "not a JSON object";
  for (const auto& [key, item] : json.items()) {
    std::optional<Value> value = ToValue(item);
    if (!value) return "the value of \"" + key + "\" is neither a 32-bit integer nor a string";
    // Entries before a bad one are already in `out` when a reason is returned, so the caller must
    // then discard it.
    out.emplace(key, std::move(*value));
  }
  return std::nullopt;
}

std::optional<std::string> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // Catches a read error midway. An empty file is no error here: it gives empty text, which
  // ParseValues then rejects as invalid JSON.
  if (in.bad()) return std::nullopt;
  return text.str();
}

// Keeps the broken file for inspection and lets the game start from defaults.
void SetAside(const std::string& path, const std::string& reason) {
  const std::string aside = path + ".corrupt";
  std::error_code ec;
  // The rename replaces an earlier .corrupt file, so only the latest broken one is kept.
  fs::rename(path, aside, ec);
  if (ec) {
    Log::Warning("Preferences " + path + " are unusable (" + reason + ") and could not be moved aside: " +
                 ec.message() + "; starting from defaults");
  } else {
    Log::Warning("Preferences " + path + " are unusable (" + reason + "); moved to " + aside +
                 ", starting from defaults");
  }
}

Values Load(const std::string& path) {
  std::error_code ec;
  // A missing file is the normal first start and gives no warning.
  if (!fs::exists(path, ec)) return {};
  Values values;
  std::optional<std::string> text = ReadWhole(path);
  std::optional<std::string> problem = text ? ParseValues(*text, values) : "cannot be read";
  if (!problem) return values;
  SetAside(path, *problem);
  return {};
}

std::string Serialize(const Values& values) {
  Json json = Json::object();
  for (const auto& [key, value] : values) {
    // Each value is written with its own type, so the number 5 and the string "5" come back as
    // what they were.
    std::visit([&json, &key = key](const auto& v) { json[key] = v; }, value);
  }
  // Strings that are not valid UTF-8 are stored with replacement characters rather than lost.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Null means either an absent key or a value of another type; only the second warns. The pointer
// leads into the map, so use it before that key is changed or the state is replaced.
template <class T>
const T* Stored(std::string_view key) {
  PrefsState& s = State();
  const auto it = s.values.find(key);
  if (it == s.values.end()) return nullptr;
  if (const T* value = std::get_if<T>(&it->second)) return value;
  // The insertion succeeds only the first time, so reading a key every frame does not flood the
  // log.
  if (s.mismatchWarned.emplace(key).second) {
    Log::Warning("Preference \"" + std::string(key) + "\" holds a value of another type; using the default");
  }
  return nullptr;
}

}  // namespace

void PlayerPrefs::Open(const std::string& folder) {
  PrefsState& s = State();
  // Starts from a fresh state, so unsaved changes from an earlier folder are dropped.
  s = PrefsState{};
  s.folder = folder;
  s.filePath = (fs::path(folder) / "prefs.json").string();
  s.values = Load(s.filePath);
}

void PlayerPrefs::Reset() { State() = PrefsState{}; }

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
  const int32_t* value = Stored<int32_t>(key);
  return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* value = Stored<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
  // Replaces a stored value of either type, so a key can change from string to integer.
  State().values.insert_or_assign(std::string(key), Value(value));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  State().values.insert_or_assign(std::string(key), Value(std::string(value)));
}

// Ignores the type: it can be true for a key whose GetInt still returns the default.
bool PlayerPrefs::HasKey(std::string_view key) {
  const Values& values = State().values;
  return values.find(key) != values.end();
}

// Creates the folder when needed. On failure the values stay in memory, so a later call can try
// again.
bool PlayerPrefs::Save() {
  const PrefsState& s = State();
  if (s.filePath.empty()) {
    Log::Error("Preferences cannot be saved: no preference folder was opened");
    return false;
  }
  std::string error;
  if (!Application::CreateDirectories(s.folder)) {
    error = "cannot create the folder " + s.folder;
  } else if (Application::WriteFileAtomic(s.filePath, Serialize(s.values), &error)) {
    return true;
  }
  Log::Error("Preferences could not be saved to " + s.filePath + ": " + error);
  return false;
}

const std::string& PlayerPrefs::FilePath() { return State().filePath; }

}  // namespace engine

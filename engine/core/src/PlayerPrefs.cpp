#include "engine/PlayerPrefs.h"

#include <chrono>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Context.h"
#include "engine/FileLock.h"
#include "engine/Log.h"
#include "engine/SafeFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Value = std::variant<int32_t, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
using KeySet = std::set<std::string, std::less<>>;

// A save takes milliseconds; a copy that holds the lock longer is stuck, and the save goes on
// without it (the replacement alone already keeps the file whole).
constexpr std::chrono::milliseconds kLockWait{2000};

struct PrefsState {
  std::string folder;
  std::string filePath;
  Values values;
  KeySet mismatchWarned;  // one warning per key read with the wrong type
  KeySet rangeWarned;     // one warning per key read outside its range
  bool lockWarned = false;
  std::optional<std::string> saveProblem;  // why saving fails, once it does
  // What the file holds, when that is known to be the values as they were read or last saved:
  // a save that would write the same again writes nothing (no sync on the way to the menu).
  std::optional<std::string> onDisk;
};

PrefsState& State() {
  return Context::Current().Get<PrefsState>();
}

std::string LockPath(const std::string& filePath) { return filePath + ".lock"; }

std::optional<Value> ToValue(const Json& json) {
  if (json.is_string()) return Value(json.get<std::string>());
  if (json.is_number_integer()) {
    // Both signed and unsigned JSON integers must fit 32 bits; anything else is not ours.
    if (json.is_number_unsigned()) {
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

// The reason the text is not a preference file, or nothing when it is. A key whose value is
// not ours is left out with a warning, so that one bad key costs only itself.
std::optional<std::string> ParseValues(const std::string& text, const std::string& path, Values& out) {
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) return "not valid JSON";
  if (!json.is_object()) return "not a JSON object";
  for (const auto& [key, item] : json.items()) {
    if (std::optional<Value> value = ToValue(item)) {
      out.emplace(key, std::move(*value));
    } else {
      Log::Warning("Preference \"" + key + "\" in " + path +
                   " is neither a 32-bit integer nor a string; using its default");
    }
  }
  return std::nullopt;
}

// Keeps the unusable file for inspection and lets the game start from defaults. Under the lock,
// so that a good file another copy has saved meanwhile is not the one moved.
void SetAside(const std::string& path, const FileIdentity& identity, const std::string& reason) {
  const std::string aside = path + ".corrupt";
  const FileLock lock(LockPath(path), kLockWait);
  std::string error;
  if (SafeFile::MoveAside(path, aside, identity, &error)) {
    Log::Warning("Preferences " + path + " are unusable (" + reason + "); moved to " + aside +
                 ", starting from defaults");
  } else {
    Log::Warning("Preferences " + path + " are unusable (" + reason + ") and could not be moved aside (" + error +
                 "); starting from defaults");
  }
}

std::string Serialize(const Values& values) {
  Json json = Json::object();
  for (const auto& [key, value] : values) {
    std::visit([&json, &key = key](const auto& v) { json[key] = v; }, value);
  }
  // Strings that are not valid UTF-8 are stored with replacement characters rather than lost.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Values Load(const std::string& path, std::optional<std::string>& onDisk) {
  FileRead file = SafeFile::ReadPlain(path, PlayerPrefs::kMaxFileBytes);
  switch (file.outcome) {
    case FileRead::Outcome::Missing:
      return {};
    case FileRead::Outcome::NotAFile:
      Log::Warning("Preferences " + path + " are not read (" + file.problem + "); starting from defaults");
      return {};
    case FileRead::Outcome::TooLarge:
    case FileRead::Outcome::Unreadable:
      SetAside(path, file.identity, file.problem);
      return {};
    case FileRead::Outcome::Read:
      break;
  }
  Values values;
  if (const std::optional<std::string> problem = ParseValues(file.text, path, values)) {
    SetAside(path, file.identity, *problem);
    return {};
  }
  if (Serialize(values) == file.text) onDisk = std::move(file.text);
  return values;
}

// Why the file could not be written, or nothing when it was.
std::optional<std::string> Write(PrefsState& s) {
  if (!Application::CreateDirectories(s.folder)) return "cannot create the folder " + s.folder;
  const FileLock lock(LockPath(s.filePath), kLockWait);
  // Only the lock holder may sweep: another copy's file in the making looks just the same.
  if (lock.held()) SafeFile::RemoveUnfinished(s.filePath);
  std::string text = Serialize(s.values);
  std::string error;
  if (!SafeFile::Replace(s.filePath, text, &error)) return error;
  s.onDisk = std::move(text);
  if (!lock.held() && !s.lockWarned) {
    s.lockWarned = true;
    Log::Warning("Preferences were saved without taking turns with other copies of the game: " + lock.problem());
  }
  return std::nullopt;
}

template <class T>
const T* Stored(std::string_view key) {
  PrefsState& s = State();
  const auto it = s.values.find(key);
  if (it == s.values.end()) return nullptr;
  if (const T* value = std::get_if<T>(&it->second)) return value;
  if (s.mismatchWarned.emplace(key).second) {
    Log::Warning("Preference \"" + std::string(key) + "\" holds a value of another type; using the default");
  }
  return nullptr;
}

}  // namespace

void PlayerPrefs::Open(const std::string& folder, const std::string& fileName) {
  PrefsState& s = State();
  s = PrefsState{};
  s.folder = folder;
  s.filePath = (fs::path(folder) / fileName).string();
  s.values = Load(s.filePath, s.onDisk);
}

void PlayerPrefs::Reset() { State() = PrefsState{}; }

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
  const int32_t* value = Stored<int32_t>(key);
  return value ? *value : defaultValue;
}

int32_t PlayerPrefs::GetIntInRange(std::string_view key, int32_t defaultValue, int32_t min, int32_t max) {
  const int32_t* value = Stored<int32_t>(key);
  if (!value) return defaultValue;
  if (*value >= min && *value <= max) return *value;
  if (State().rangeWarned.emplace(key).second) {
    Log::Warning("Preference \"" + std::string(key) + "\" holds " + std::to_string(*value) + ", which is not from " +
                 std::to_string(min) + " to " + std::to_string(max) + "; using the default " +
                 std::to_string(defaultValue));
  }
  return defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* value = Stored<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
  State().values.insert_or_assign(std::string(key), Value(value));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  State().values.insert_or_assign(std::string(key), Value(std::string(value)));
}

bool PlayerPrefs::HasKey(std::string_view key) {
  const Values& values = State().values;
  return values.find(key) != values.end();
}

bool PlayerPrefs::Save() {
  PrefsState& s = State();
  if (s.filePath.empty()) {
    Log::Error("Preferences cannot be saved: no preference folder was opened");
    return false;
  }
  if (!s.saveProblem && s.onDisk && *s.onDisk == Serialize(s.values)) return true;
  const std::optional<std::string> problem = Write(s);
  if (problem && !s.saveProblem) {
    Log::Error("Progress cannot be saved to " + s.filePath + ": " + *problem + "; play goes on without saving");
  } else if (!problem && s.saveProblem) {
    Log::Info("Progress is saved again to " + s.filePath);
  }
  s.saveProblem = problem;
  return !problem;
}

bool PlayerPrefs::LastSaveFailed() { return State().saveProblem.has_value(); }

const std::string& PlayerPrefs::FilePath() { return State().filePath; }

}  // namespace engine

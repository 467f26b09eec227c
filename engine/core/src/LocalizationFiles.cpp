/*
 * Reads the localization folder in two stages. Reader takes the locales from Locales.json and the
 * names of the table folders; ReadTablesOf later fills the same LocalizationData with one locale's
 * tables, and it needs those names to be there already. A bad entry or table file is left out and
 * reported in the returned problems while the rest is still read; a bad Locales.json ends the read
 * with usable false.
 */
#include "LocalizationFiles.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/FileText.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// An unreadable file and malformed JSON both give nullopt, so callers report them alike.
std::optional<Json> ParseFile(const fs::path& file) {
  const std::optional<std::string> text = ReadFileText(file);
  if (!text) return std::nullopt;
  // The last argument turns exceptions off; a syntax error comes back as a discarded value
  // instead.
  Json json = Json::parse(*text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

std::string StringField(const Json& entry, const char* field) {
  const auto it = entry.find(field);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Locale codes name table files, so they must be plain file names.
bool IsPlainName(const std::string& code) {
  // A separator or ".." would let a code lead out of its table's folder, and an embedded null
  // character would cut the path short where it is passed on as a C string.
  return !code.empty() && code != "." && code != ".." && code.find_first_of("/\\") == std::string::npos &&
         code.find('\0') == std::string::npos;
}

class Reader {
 public:
  explicit Reader(fs::path folder) : folder_(std::move(folder)) {}

  LocalizationRead Read() {
    ReadLocales();
    if (result_.usable) ReadTables();
    // Moves the result out, so a Reader is good for one Read.
    return std::move(result_);
  }

 private:
  void Problem(LogLevel level, std::string message) { result_.problems.push_back({level, std::move(message)}); }

  void ReadLocales() {
    const fs::path file = folder_ / "Locales.json";
    const std::optional<Json> json = ParseFile(file);
    // The order matters: operator[] on a const object requires the key to exist, so contains comes
    // first.
    if (!json || !json->is_object() || !json->contains("locales") || !(*json)["locales"].is_array()) {
      Problem(LogLevel::Error, "Localization settings " + file.string() +
                                   " are missing or malformed; no locales are available");
      return;
    }
    // Set before the entries are looked at: the read counts as usable even if every locale below
    // is skipped.
    result_.usable = true;
    const Json& entries = (*json)["locales"];
    for (size_t i = 0; i < entries.size(); ++i) AddLocale(entries[i], i, file);
  }

  void AddLocale(const Json& entry, size_t index, const fs::path& file) {
    Locale locale;
    // An entry that is not an object leaves the locale empty, and the check of its code below then
    // rejects it.
    if (entry.is_object()) {
      locale = {StringField(entry, "code"), StringField(entry, "name"), StringField(entry, "nativeName"),
                StringField(entry, "fontLanguage")};
    }
    const auto& known = result_.data.locales;
    const bool duplicate = std::find(known.begin(), known.end(), locale) != known.end();
    if (!IsPlainName(locale.code) || locale.name.empty() || duplicate) {
      Problem(LogLevel::Error, "Locale " + std::to_string(index) + " in " + file.string() +
                                   " has no usable code and name, or repeats a code; skipped");
      return;
    }
    result_.data.locales.push_back(std::move(locale));
  }

  void ReadTables() {
    std::error_code ec;
    // If the folder cannot be opened, the error code form gives an empty range, and there are
    // simply no tables.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ec)) {
      std::error_code typeError;
      if (entry.is_directory(typeError)) result_.data.tableNames.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting makes the order of reading and of reported problems
    // repeatable.
    std::sort(result_.data.tableNames.begin(), result_.data.tableNames.end());
  }

  fs::path folder_;
  LocalizationRead result_;
};

}  // namespace

LocalizationRead ReadLocalization(const std::string& folder) { return Reader(folder).Read(); }

std::vector<LogLine> ReadTablesOf(const std::string& folder, const std::string& code, LocalizationData& data) {
  std::vector<LogLine> problems;
  // Marked before any file is read, so a locale with missing or broken tables is not read again at
  // each lookup.
  data.codesRead[code] = true;
  for (const std::string& table : data.tableNames) {
    const fs::path file = fs::path(folder) / table / (code + ".json");
    std::error_code ec;
    // A missing file is no problem to report: TableFor goes on to the fallback locale for that
    // table.
    if (!fs::exists(file, ec)) continue;
    const std::optional<Json> json = ParseFile(file);
    if (!json || !json->is_object()) {
      // Left out entirely, so lookups fall back as for a missing file.
      problems.push_back({LogLevel::Error, "String table " + file.string() + " is not a JSON object; ignored"});
      continue;
    }
    StringTable entries;
    for (const auto& [key, text] : json->items()) {
      if (text.is_string()) {
        entries.emplace(key, text.get<std::string>());
      } else {
        problems.push_back({LogLevel::Warning, "Entry \"" + key + "\" of " + file.string() + " is not a string; ignored"});
      }
    }
    // Stored even when empty. TableFor then finds this locale's table and does not turn to the
    // fallback one, so a missing key comes back as the key itself.
    data.tables[table][code] = std::move(entries);
  }
  return problems;
}

}  // namespace engine

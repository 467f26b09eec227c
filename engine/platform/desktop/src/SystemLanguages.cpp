#include "engine/sdl/SystemLanguages.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace engine::sdl {
namespace {

// SDL reads the settings into a buffer of this size, ending lists that do not fit where it ends.
constexpr size_t kSettingsLimit = 127;

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// "de_DE.UTF-8@euro" -> "de_DE"; the C locale and empty entries say nothing.
std::string_view LocaleName(std::string_view entry) {
  entry = entry.substr(0, entry.find('.'));
  entry = entry.substr(0, entry.find('@'));
  return entry == "C" ? std::string_view() : entry;
}

// "de_DE" -> "de-DE": the language runs to the first '_' after its first character, the
// country is what follows the last '_'; a blank ends either. `name` starts with no blank.
std::string Tag(std::string_view name) {
  std::string language(1, name[0]), country;
  std::string* part = &language;
  bool ended = false;
  for (const char c : name.substr(1)) {
    if (c == '_') {
      country.clear();
      part = &country;
      ended = false;
    } else if (IsSpace(c)) {
      ended = true;
    } else if (!ended) {
      part->push_back(c);
    }
  }
  return part == &country ? language + "-" + country : language;
}

}  // namespace

std::vector<std::string> SystemPreferredLanguages() {
  const char* primary = std::getenv("LANG");
  std::string settings(primary ? primary : "");
  if (const char* fallbacks = std::getenv("LANGUAGE")) {
    if (!settings.empty()) settings += ':';
    settings += fallbacks;
  }
  settings.resize(std::min(settings.size(), kSettingsLimit));

  std::string names;  // the names, comma separated, as long as they fit
  for (size_t start = 0; start <= settings.size();) {
    const size_t end = std::min(settings.find(':', start), settings.size());
    if (const std::string_view name = LocaleName(std::string_view(settings).substr(start, end - start)); !name.empty()) {
      if (!names.empty()) names += ',';
      names += name;
    }
    start = end + 1;
  }
  names.resize(std::min(names.size(), kSettingsLimit));

  std::vector<std::string> languages;
  for (size_t start = 0; start < names.size();) {
    while (start < names.size() && IsSpace(names[start])) ++start;
    if (start >= names.size()) break;
    const size_t end = std::min(names.find(',', start + 1), names.size());
    languages.push_back(Tag(std::string_view(names).substr(start, end - start)));
    start = end + 1;
  }
  return languages;
}

}  // namespace engine::sdl

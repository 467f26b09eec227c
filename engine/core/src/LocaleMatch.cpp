/*
 * Picks the offered locale that fits a user's list of preferred language tags. Parse reduces each
 * tag to a language and a script, and Serves compares two such results. The preferred tags form
 * the outer loop, so an earlier preference wins over an earlier place in the offered list.
 */
#include "engine/LocaleMatch.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine {
namespace {

struct LanguageTag {
  std::string language;  // lower case
  std::string script;    // title case, "" when neither named nor implied
};

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Chinese names its script by region when the tag leaves it out.
std::string ImpliedScript(std::string_view language, std::string_view region) {
  if (language != "zh") return "";
  return region == "tw" || region == "hk" || region == "mo" ? "Hant" : "Hans";
}

LanguageTag Parse(std::string_view tag) {
  tag = tag.substr(0, tag.find_first_of(".@"));  // POSIX codeset and modifier
  std::vector<std::string> parts;
  size_t start = 0;
  // With `<=` an empty tag still yields one empty part, so parts.front() below exists.
  while (start <= tag.size()) {
    const size_t end = std::min(tag.find_first_of("-_", start), tag.size());
    parts.push_back(Lower(tag.substr(start, end - start)));
    start = end + 1;
  }
  LanguageTag parsed{parts.front(), ""};
  if (parsed.language == "in") parsed.language = "id";  // the old code some systems still send
  std::string region;
  for (size_t i = 1; i < parts.size(); ++i) {
    // Subtags are told apart by length: "zh_TW.UTF-8" gives zh and region tw, which implies Hant,
    // while "zh-Hans-TW" keeps the Hans it names.
    if (parts[i].size() == 4 && parsed.script.empty()) {
      parsed.script = parts[i];
      parsed.script[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(parsed.script[0])));
    } else if ((parts[i].size() == 2 || parts[i].size() == 3) && region.empty()) {
      region = parts[i];
    }
  }
  if (parsed.script.empty()) parsed.script = ImpliedScript(parsed.language, region);
  return parsed;
}

bool Serves(const LanguageTag& offered, const LanguageTag& wanted) {
  // An offer without a script serves its language in any script, so "pt" serves "pt-BR". The
  // reverse does not hold: "sr-Latn" does not serve a plain "sr".
  return offered.language == wanted.language && (offered.script.empty() || offered.script == wanted.script);
}

}  // namespace

std::optional<size_t> NearestLocale(const std::vector<Locale>& available, const std::vector<std::string>& preferred) {
  std::vector<LanguageTag> offered;
  offered.reserve(available.size());
  for (const Locale& locale : available) offered.push_back(Parse(locale.code));
  for (const std::string& tag : preferred) {
    if (tag.empty()) continue;
    const LanguageTag wanted = Parse(tag);
    for (size_t i = 0; i < offered.size(); ++i) {
      if (Serves(offered[i], wanted)) return i;
    }
  }
  return std::nullopt;
}

}  // namespace engine

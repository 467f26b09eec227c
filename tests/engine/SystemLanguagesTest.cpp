// The desktop's languages are read without SDL, so that a run that draws nothing need not load
// it; they must be what SDL reads from the same settings.
#include "engine/sdl/SystemLanguages.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// SDL returns one allocation that ends at an entry with a null language, or null when it has
// nothing to report. The loop's check on the pointer turns null into an empty list, and one
// SDL_free releases the whole array.
std::vector<std::string> SdlLanguages() {
  std::vector<std::string> languages;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  for (const SDL_Locale* l = locales; l && l->language; ++l) {
    // The country may be null: "de" with "DE" becomes "de-DE", while "de" alone stays "de".
    languages.push_back(l->country ? std::string(l->language) + "-" + l->country : std::string(l->language));
  }
  SDL_free(locales);
  return languages;
}

// Sets a variable for the test's length, or unsets it.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied into a string, because the pointer from getenv may stop being valid once the variable
    // is changed.
    if (const char* old = std::getenv(name)) old_ = old;
    // An empty string sets the variable to nothing, which differs from unsetting it; the table
    // below tries both.
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive this object; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

struct Settings {
  std::optional<std::string> lang, language;
};

TEST(SystemLanguagesTest, ReadsTheLocaleSettingsAsSdlDoes) {
  const std::string longList = [] {
    std::string list;
    for (int i = 0; i < 30; ++i) list += (i ? ":" : "") + std::string("pt_BR.UTF-8");
    return list;
  }();
  const std::vector<Settings> table = {
      {"de_DE.UTF-8", {}},          {"C", {}},
      {"C.UTF-8", "de"},            {"", {}},
      {{}, {}},                     {"fr_FR.UTF-8", "fr:en_GB:de"},
      {{}, "zh_CN:en"},             {"sr_RS@latin", {}},
      {"sr@latin.UTF-8", {}},       {"en_US.UTF-8@euro", ""},
      {"POSIX", {}},                {"::en", "::"},
      {"en__US", {}},               {"_US", {}},
      {"de-DE", {}},                {"x_y_z", {}},
      {"en_", {}},                  {"en US_GB", {}},
      {" ja_JP", "ko_KR x"},        {"es_ES.UTF-8", longList},
      {longList, "de"},
  };
  // Cleared for the whole table, so the machine's own values cannot reach either reader.
  const ScopedVariable noAll("LC_ALL", std::nullopt), noMessages("LC_MESSAGES", std::nullopt);
  for (const Settings& s : table) {
    const ScopedVariable lang("LANG", s.lang), language("LANGUAGE", s.language);
    EXPECT_EQ(engine::sdl::SystemPreferredLanguages(), SdlLanguages())
        << "LANG=" << s.lang.value_or("(unset)") << " LANGUAGE=" << s.language.value_or("(unset)");
  }
}

}  // namespace

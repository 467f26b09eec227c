// Checks the shipped localization data: the locale list the language buttons index into, and
// that every string table is complete and actually translated.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
// Keeps the file's key order, so tables can be compared entry by entry.
using Json = nlohmann::ordered_json;

// INLAY_ASSETS_DIR has to reach the compiler as a string. The tests open the shipped files from
// disk with a plain JSON parser, so no engine or running game is needed.
const fs::path kLocalizationFolder = fs::path(INLAY_ASSETS_DIR) / "Localization";

// The code doubles as the table's file name: "zh-Hans" is read from NewTable/zh-Hans.json.
struct ExpectedLocale {
  const char* code;
  const char* name;
};

// Language buttons select by position and the language manager looks Chinese and English up by
// these exact names, so both the order and the names are fixed.
constexpr ExpectedLocale kLocales[] = {
    {"zh-Hans", "Chinese (Simplified) (zh)"},
    {"en", "English (en)"},
    {"zh-Hant", "Chinese (Traditional) (zh-Hant)"},
    {"ja", "Japanese (ja)"},
    {"ko", "Korean (ko)"},
    {"fr", "French (fr)"},
    {"de", "German (de)"},
    {"es", "Spanish (es)"},
    {"pt", "Portuguese (pt)"},
    {"ru", "Russian (ru)"},
    {"it", "Italian (it)"},
    {"nl", "Dutch (nl)"},
    {"pl", "Polish (pl)"},
    {"tr", "Turkish (tr)"},
    {"vi", "Vietnamese (vi)"},
    {"id", "Indonesian (id)"},
};

// Entries where the English word is also the right one in that language. Anything else equal to
// English is an entry someone forgot to translate.
const std::map<std::string, std::set<std::string>> kSameAsEnglish = {
    {"fr", {"Domino", "Menu", "Normal", "Normal+", "Rare", "Table"}},
    {"de", {"Level", "Level ascending", "Level descending", "Name ascending", "Name descending", "Normal", "Normal+"}},
    {"es", {"Normal", "Normal+"}},
    {"pt", {"Menu", "Normal", "Normal+", "Waffle"}},
    {"it", {"Domino", "Menu"}},
    {"nl", {"Level", "Level ascending", "Level descending", "Levels", "Tip"}},
    {"tr", {"Waffle"}},
    {"id", {"Level", "Level ascending", "Level descending"}},
};

// An unreadable or invalid file is recorded as a failure, yet the caller gets an empty object, so
// the fixture's member initializers and later lookups go on without an exception.
Json ReadJson(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot open " << file;
    return Json::object();
  }
  // With false as the third argument a syntax error gives a discarded value instead of throwing.
  Json json = Json::parse(in, nullptr, false);
  if (json.is_discarded()) {
    ADD_FAILURE() << file << " is not valid JSON";
    return Json::object();
  }
  return json;
}

Json ReadTable(const std::string& code) { return ReadJson(kLocalizationFolder / "NewTable" / (code + ".json")); }

// The order is the file's only because Json is the ordered type; plain nlohmann::json would hand
// out sorted keys and hide a moved entry.
std::vector<std::string> KeysInFileOrder(const Json& table) {
  std::vector<std::string> keys;
  for (const auto& item : table.items()) keys.push_back(item.key());
  return keys;
}

std::vector<std::string> LocaleCodes(bool withEnglish) {
  std::vector<std::string> codes;
  for (const ExpectedLocale& locale : kLocales) {
    // The conversion to std::string compares the text; two const char pointers would compare
    // addresses.
    if (withEnglish || std::string(locale.code) != "en") codes.push_back(locale.code);
  }
  return codes;
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, so "zh-Hans"
// becomes "zh_Hans".
std::string TestNameOf(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

TEST(LocalesFile, ListsTheSixteenLocalesInButtonOrder) {
  const Json settings = ReadJson(kLocalizationFolder / "Locales.json");
  ASSERT_TRUE(settings.contains("locales") && settings["locales"].is_array());
  const Json& locales = settings["locales"];
  // Has to stop the test when the sizes differ, since the loop uses one index for both lists.
  ASSERT_EQ(locales.size(), std::size(kLocales));
  for (size_t i = 0; i < locales.size(); ++i) {
    SCOPED_TRACE("locale " + std::to_string(i));
    EXPECT_EQ(locales[i].value("code", ""), kLocales[i].code);
    EXPECT_EQ(locales[i].value("name", ""), kLocales[i].name);
    EXPECT_FALSE(locales[i].value("nativeName", "").empty());
    EXPECT_FALSE(locales[i].value("fontLanguage", "").empty());
  }
}

// Checks only that the keys exist in English; the key comparison in StringTable carries the demand
// over to the other languages.
TEST(EnglishTable, HoldsTheEntriesTheGameLooksUp) {
  const Json english = ReadTable("en");
  for (const char* key : {"Level", "The stars have been", "Already", "5 stars open", "Click on the rotating block",
                          "Drag the block to the highlighted area", "Click Play begin game"}) {
    EXPECT_TRUE(english.contains(key)) << key;
  }
}

// GoogleTest builds a new fixture for each test, so both tables are read afresh every time. For
// "en" the two are the same file.
class StringTable : public testing::TestWithParam<std::string> {
 protected:
  const Json english_ = ReadTable("en");
  const Json table_ = ReadTable(GetParam());
};

TEST_P(StringTable, HasTheEnglishKeysInTheSameOrder) { EXPECT_EQ(KeysInFileOrder(table_), KeysInFileOrder(english_)); }

TEST_P(StringTable, ValuesAreNonEmptyText) {
  for (const auto& item : table_.items()) {
    EXPECT_TRUE(item.value().is_string() && !item.value().get<std::string>().empty()) << item.key();
  }
}

// Code writes the level number straight after this prefix.
TEST_P(StringTable, LevelPrefixEndsWithABlank) {
  // A missing entry reads as empty, and the empty check comes first because back() needs at least
  // one character.
  const std::string prefix = table_.value("Lvl: ", "");
  EXPECT_TRUE(!prefix.empty() && prefix.back() == ' ') << '"' << prefix << '"';
}

// "{0}", "{1}", ...: where code puts a number or a name into the sentence.
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
  // A multiset ignores order but counts repeats: "{1} of {0}" matches "{0} of {1}", while a second
  // "{0}" does not pass.
  std::multiset<std::string> found;
  // The search resumes one character on, so "{{0}" still yields "{0}"; the size check keeps at + 2
  // inside the text.
  for (size_t at = text.find('{'); at != std::string::npos && at + 2 < text.size(); at = text.find('{', at + 1)) {
    if (text[at + 2] == '}') found.insert(text.substr(at, 3));
  }
  return found;
}

TEST_P(StringTable, KeepsThePlaceholdersOfEnglish) {
  for (const auto& item : table_.items()) {
    // Extra keys and values that are not text are left to the tests above; a const lookup of an
    // absent key is not allowed.
    if (!english_.contains(item.key()) || !item.value().is_string()) continue;
    EXPECT_EQ(PlaceholdersOf(item.value().get<std::string>()), PlaceholdersOf(english_[item.key()].get<std::string>()))
        << item.key();
  }
}

INSTANTIATE_TEST_SUITE_P(AllLocales, StringTable, testing::ValuesIn(LocaleCodes(true)), TestNameOf);

// A suite of its own, so it can run without English, which would equal itself in every entry.
class Translation : public StringTable {};

TEST_P(Translation, DiffersFromEnglishExceptListedWords) {
  const auto listed = kSameAsEnglish.find(GetParam());
  // A language without a list gets an empty set, so none of its entries may equal English.
  const std::set<std::string> allowed = listed == kSameAsEnglish.end() ? std::set<std::string>() : listed->second;
  for (const auto& item : table_.items()) {
    const bool same = english_.contains(item.key()) && english_[item.key()] == item.value();
    // Works both ways: an unlisted entry equal to English fails, and so does a listed one that
    // differs, such as French "Menu" once translated, which keeps the lists current.
    EXPECT_EQ(same, allowed.count(item.key()) == 1)
        << item.key() << (same ? " is left as in English" : " is listed as English but translated");
  }
}

INSTANTIATE_TEST_SUITE_P(NonEnglishLocales, Translation, testing::ValuesIn(LocaleCodes(false)), TestNameOf);

}  // namespace

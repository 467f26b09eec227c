// The localization tables read from a folder of outside files. The input is split at the record
// separator byte 0x1E into Locales.json, NewTable/en.json and NewTable/de.json (a missing part
// leaves its file out). Whatever they hold: the locales offered are usable, selection by index
// takes exactly the offered ones, and every lookup gives a text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/Localization.h"
#include "support/TempDir.h"

namespace {

using engine::Locale;
using engine::LocalizationSettings;
using fuzzsupport::Check;

constexpr char kSeparator = '\x1e';
constexpr std::array<std::string_view, 3> kFiles = {"Locales.json", "NewTable/en.json", "NewTable/de.json"};
constexpr std::string_view kKeys[] = {"Level", "Play", "Rock", ""};

void LayOut(const testsupport::TempDir& folder, std::string_view input) {
  std::optional<std::string_view> rest = input;
  for (std::string_view file : kFiles) {
    std::error_code ec;
    std::filesystem::remove(folder.File(file), ec);
    if (!rest) continue;
    const size_t end = rest->find(kSeparator);
    folder.Write(file, rest->substr(0, end));
    rest = end == std::string_view::npos ? std::nullopt : std::optional(rest->substr(end + 1));
  }
}

void CheckOffered(const std::vector<Locale>& locales) {
  std::set<std::string_view> codes;
  for (const Locale& locale : locales) {
    Check(!locale.code.empty() && !locale.name.empty(), "a locale without a code or a name is offered");
    // Codes name table files, so they must stay plain file names.
    constexpr std::string_view kPathCharacters("/\\\0", 3);
    Check(locale.code != "." && locale.code != ".." && locale.code.find_first_of(kPathCharacters) == std::string::npos,
          "a locale code is not a plain file name");
    Check(codes.insert(locale.code).second, "a locale code is offered twice");
  }
}

void CheckLookups() {
  for (std::string_view key : kKeys) {
    // The text itself is the file's; only that the lookup survives is in question here.
    LocalizationSettings::GetLocalizedString("NewTable", key);
    Check(LocalizationSettings::GetLocalizedString("NoSuchTable", key) == key, "a missing table gave a text");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const testsupport::TempDir folder;
  LayOut(folder, fuzzsupport::AsText(data, size));

  LocalizationSettings::Reset();
  LocalizationSettings::SetFolder(folder.path());
  const bool usable = LocalizationSettings::LoadNow();
  const std::vector<Locale>& locales = LocalizationSettings::AvailableLocales();
  Check(usable || locales.empty(), "unusable settings still offer locales");
  CheckOffered(locales);

  int changes = 0;
  const engine::Subscription subscription = LocalizationSettings::OnLocaleChanged([&changes] { ++changes; });
  CheckLookups();
  const int count = static_cast<int>(locales.size());
  for (int index = -1; index <= count; ++index) {
    const Locale* before = LocalizationSettings::SelectedLocale();
    LocalizationSettings::SelectLocaleAt(index);
    const bool offered = index >= 0 && index < count;
    Check(LocalizationSettings::SelectedLocale() == (offered ? &locales[static_cast<size_t>(index)] : before),
          "selection by index took another locale");
    CheckLookups();
  }
  Check(changes == count, "a selection did not notify its listeners once");
  LocalizationSettings::SelectLocale(nullptr);
  LocalizationSettings::Reset();
  return 0;
}

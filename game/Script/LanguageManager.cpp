/*
 * Selects the interface language at start-up and on request. Awake picks a position from the
 * stored choice or the system's languages, while Start waits for the localization service and then
 * has InitializeCompleted remember two locales by name. SwitchChinese and SwitchEnglish rely on
 * those remembered locales; the button handlers and the other two switches go by list position.
 */
#include "Script/LanguageManager.h"

#include <string>
#include <vector>

#include "Script/GameFlow.h"
#include "Script/Misc/Require.h"
#include "Script/Misc/StoredInt.h"
#include "Script/UI/MainUI.h"
#include "engine/Engine.h"
#include "engine/LocaleMatch.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"

namespace {

// Were the stored range smaller than the button count, a click on the last button would save a
// value that the next start rejects.
static_assert(kStoredLanguage.max == LanguageManager::kLanguageButtons - 1);

// Compared with the locale's whole name, so these must match the service's spelling exactly.
constexpr const char* kChineseName = "Chinese (Simplified) (zh)";
constexpr const char* kEnglishName = "English (en)";

// The pointer refers into the optional passed in, so it holds only while that optional keeps its
// value.
const engine::Locale* OrNull(const std::optional<engine::Locale>& locale) { return locale ? &*locale : nullptr; }

// The position of the locale nearest to the languages the player set in the system; English
// when none of them is offered.
int32_t NearestToTheSystem() {
  std::vector<std::string> preferred;
  if (const engine::Engine* engine = engine::Engine::Current()) preferred = engine->platform().PreferredLanguages();
  // Added last, so English is tried only after the player's own languages; with no engine running
  // it is the sole entry.
  preferred.push_back("en");
  const std::optional<size_t> nearest = engine::NearestLocale(engine::LocalizationSettings::AvailableLocales(), preferred);
  return nearest ? static_cast<int32_t>(*nearest) : kStoredLanguage.defaultValue;
}

}  // namespace

const std::array<LanguageManager::Handler, LanguageManager::kLanguageButtons> LanguageManager::kClickButtons = {
    &LanguageManager::ClickButton0,  &LanguageManager::ClickButton1,  &LanguageManager::ClickButton2,
    &LanguageManager::ClickButton3,  &LanguageManager::ClickButton4,  &LanguageManager::ClickButton5,
    &LanguageManager::ClickButton6,  &LanguageManager::ClickButton7,  &LanguageManager::ClickButton8,
    &LanguageManager::ClickButton9,  &LanguageManager::ClickButton10, &LanguageManager::ClickButton11,
    &LanguageManager::ClickButton12, &LanguageManager::ClickButton13, &LanguageManager::ClickButton14,
    &LanguageManager::ClickButton15,
};

void LanguageManager::Awake() {
  // Before any screen fetches a text or draws, so the first frame is in the player's language.
  StoredInt stored = kStoredLanguage;
  // Changes the local copy only. Read returns this default for a missing key or a value outside 0
  // to 15, so a stored 20 gives the nearest locale. Nothing is written here, so until a choice is
  // stored each start matches the system again.
  stored.defaultValue = NearestToTheSystem();
  _nLanguageIndex = stored.Read();
  engine::LocalizationSettings::SelectLocaleAt(_nLanguageIndex);
}

void LanguageManager::Start() {
  m_InitializeOperation = engine::LocalizationSettings::InitializationOperation();
  // An operation that is already done is handled at once; otherwise the same method runs from the
  // completion callback.
  if (m_InitializeOperation->IsDone()) {
    InitializeCompleted(*m_InitializeOperation);
  } else {
    // This object may be gone by the time the service completes.
    m_InitializeOperation->OnCompleted([self = engine::Ref<LanguageManager>(this)](engine::AsyncOperation& operation) {
      if (self) self->InitializeCompleted(operation);
    });
  }
}

void LanguageManager::InitializeCompleted(engine::AsyncOperation&) {
  for (const engine::Locale& locale : engine::LocalizationSettings::AvailableLocales()) {
    if (locale.name == kChineseName) {
      _chineseLocale = locale;
    } else if (locale.name == kEnglishName) {
      _englishLocale = locale;
    }
  }
}

void LanguageManager::ClickButton(int32_t n) {
  // The position is used unchecked, so callers must keep it in the list. The preference is written
  // last: if the game manager is missing, the throw below leaves the stored choice as it was.
  engine::LocalizationSettings::SelectLocaleAt(n);
  RequireGameManager()._MainUI->_ObjGameLanguage->SetActive(false);
  engine::PlayerPrefs::SetInt("LanguageIndex", n);
  engine::PlayerPrefs::Save();
}

// Passes null until InitializeCompleted has found the locale. None of these four switches stores
// the choice, so the next start goes back to the saved one.
void LanguageManager::SwitchChinese() { engine::LocalizationSettings::SelectLocale(OrNull(_chineseLocale)); }
void LanguageManager::SwitchEnglish() { engine::LocalizationSettings::SelectLocale(OrNull(_englishLocale)); }
// Relies on the order of the service's list, not on the remembered locales.
void LanguageManager::SwitchChinese1() { engine::LocalizationSettings::SelectLocaleAt(0); }
void LanguageManager::SwitchEnglish1() { engine::LocalizationSettings::SelectLocaleAt(1); }

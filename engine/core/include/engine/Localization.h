// Localization: an ordered list of locales, the selected one, and string tables by key.
// Tables live in assets/Localization/. Initialisation reads the list off the main thread and
// completes through the main-loop queue; a locale's tables are read when it is first selected
// (English's too when a table of that locale is missing), so a run reads only its language.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Subscription.h"

namespace engine {

struct Locale {
  std::string code;        // "en", "zh-Hans", …
  std::string name;        // display name, e.g. "English (en)"
  std::string nativeName;  // the language's own name, e.g. "Deutsch"
  std::string fontLanguage;  // fontconfig language tag, e.g. "zh-cn", "ja", "ko", "en"
  bool operator==(const Locale& o) const { return code == o.code; }
};

// An asynchronous operation that completes on the main loop.
class AsyncOperation {
 public:
  bool IsDone() const { return done_; }
  // Runs at completion; at once (on the caller's thread) when already done.
  void OnCompleted(std::function<void(AsyncOperation&)> callback);
  void Complete();  // main loop only

 private:
  bool done_ = false;
  std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

class LocalizationSettings {
 public:
  // Starts reading `<folder>/Locales.json` and the tables' names on a worker thread; the returned
  // operation completes on the main loop. Calling it again returns the same operation.
  static std::shared_ptr<AsyncOperation> InitializationOperation();
  static void SetFolder(std::string folder);
  // Loads synchronously (tests, tools). Returns false and logs when the files are unusable.
  static bool LoadNow();
  static void Reset();

  static const std::vector<Locale>& AvailableLocales();
  static const Locale* SelectedLocale();  // nullptr until one is selected
  // Selecting an index outside the list logs a warning and changes nothing.
  static void SelectLocaleAt(int index);
  static void SelectLocale(const Locale* locale);  // nullptr: logs, no change
  // Calls `listener` after every change of locale while the subscription lives (captions fetch
  // their text again, the browser's page its prompt).
  [[nodiscard]] static Subscription OnLocaleChanged(std::function<void()> listener);

  // The string of `key` in `table` for the selected locale. A missing key yields the key itself
  // and one warning per key.
  static std::string GetLocalizedString(std::string_view table, std::string_view key);
};

}  // namespace engine

// Reading the localization folder: Locales.json and `<Table>/<code>.json`. Pure file work with
// no shared state, so it can run on a worker thread; problems are returned, not logged.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Localization.h"
#include "engine/Log.h"

namespace engine {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

using StringTable = ByName<std::string>;  // key → text

struct LocalizationData {
  std::vector<Locale> locales;            // in the settings' order
  ByName<ByName<StringTable>> tables;     // table name → locale code → entries
};

struct LocalizationRead {
  LocalizationData data;
  std::vector<LogLine> problems;  // for the main thread to log
  bool usable = false;            // the list of locales could be read
};

LocalizationRead ReadLocalization(const std::string& folder);

}  // namespace engine

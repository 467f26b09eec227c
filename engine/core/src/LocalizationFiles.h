// Reading the localization folder: Locales.json with the names of the tables beside it, and
// `<Table>/<code>.json` of one locale when that locale is first needed. Pure file work with no
// shared state, so it can run on a worker thread; problems are returned, not logged.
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
  std::vector<std::string> tableNames;    // the folders beside Locales.json
  ByName<ByName<StringTable>> tables;     // table name → locale code → entries, of the codes read
  ByName<bool> codesRead;
};

struct LocalizationRead {
  LocalizationData data;
  std::vector<LogLine> problems;  // for the main thread to log
  bool usable = false;            // the list of locales could be read
};

// The locales and the names of the tables; no table is read.
LocalizationRead ReadLocalization(const std::string& folder);
// Every table of locale `code` into `data`; the problems met.
std::vector<LogLine> ReadTablesOf(const std::string& folder, const std::string& code, LocalizationData& data);

}  // namespace engine

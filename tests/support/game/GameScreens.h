// Every screen a player can reach, each opened on a fresh game: its name, the preference file to
// start from and the steps that open it.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/game/LiveGame.h"

namespace testsupport {

struct ScreenCase {
  const char* name;
  const char* prefs;  // a JSON object's members without the braces; empty for a first start
  std::function<void(LiveGame&)> open;
};

inline void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }

const std::vector<ScreenCase>& GameScreens();

// The preference file of `screen`'s game with `extra` members ("\"LanguageIndex\": 3") added.
std::string ScreenPrefs(const ScreenCase& screen, std::string_view extra = {});

}  // namespace testsupport

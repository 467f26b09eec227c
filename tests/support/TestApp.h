// The engine's own tests run an app of their own, so nothing in them leans on the game's names.
#pragma once

#include "engine/AppInfo.h"

namespace testsupport {

inline engine::AppInfo TestApp() {
  return {
      .name = "Engine Test",
      .organisation = "Engine Tests",
      .command = "engine-test",
      .version = "9.8.7",
      .folderName = "engine-test",
      .preferencesFile = "prefs.json",
      .logFile = "engine-test.log",
      .environmentPrefix = "ENGINE_TEST",
      .bundledAssets = INLAY_ASSETS_DIR,
  };
}

}  // namespace testsupport

// Who the engine runs: the game's name, folders and file names, as players and installed copies
// know them (the per-user folder Inlay/Inlay with prefs.json and inlay.log, ~/.cache/inlay,
// share/inlay/assets, INLAY_ASSETS and INLAY_PLATFORM).
#pragma once

#include "engine/AppInfo.h"

inline engine::AppInfo InlayApp() {
  return {
      .name = "Inlay",
      .organisation = "Inlay",
      .command = "inlay",
      .version = INLAY_VERSION,
      .folderName = "inlay",
      .preferencesFile = "prefs.json",
      .logFile = "inlay.log",
      .environmentPrefix = "INLAY",
      .bundledAssets = INLAY_ASSETS_DIR,
  };
}

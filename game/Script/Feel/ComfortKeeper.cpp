/*
 * Pushes the stored comfort settings to the engine and the screen layout. The state dump reads the
 * storage afresh on each call, so it shows what is stored, even before Apply has run again.
 */
#include "Script/Feel/ComfortKeeper.h"

#include <nlohmann/json.hpp>

#include "Script/Feel/ListSide.h"
#include "Script/Feel/ComfortSettings.h"
#include "engine/StateDump.h"

namespace {

constexpr const char* kDumpKey = "settings";

}  // namespace

void ComfortKeeper::Awake() {
  Apply();
  engine::StateDump::Register(kDumpKey, [] { return ComfortSettings::Read().ToJson(); });
}

void ComfortKeeper::OnDestroy() {
  engine::StateDump::Unregister(kDumpKey);
  ComfortSettings::ResetEngine();
}

void ComfortKeeper::Apply() {
  const ComfortSettings settings = ComfortSettings::Read();
  settings.ApplyToEngine();
  PlaceListAndBoard(settings.listOnRight);
}

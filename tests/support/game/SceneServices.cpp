/*
 * Gives a scene a known starting point by clearing process-wide state and then pointing
 * preferences, resources and string tables at their folders. The same clearing runs in the
 * constructor and the destructor, so a scene neither inherits state nor leaves it behind. Because
 * that state is shared by the process, two of these must not be alive at once.
 */
#include "support/game/SceneServices.h"

#include <stdexcept>
#include <string>

#include "InlayApp.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/IntVector2.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/StateDump.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace testsupport {
namespace {

// The process-wide state a scene leaves behind. The pointer and touches of an earlier scene
// would otherwise hover this one's slots.
void ForgetSharedState() {
  ItemScript::ResetSelectedItem();
  SlotSectorScript::posOffset() = IntVector2::Zero();
  SlotSectorScript::sectorScript() = nullptr;
  ItemButtonScript::invenManager() = nullptr;
  engine::Tween::Clear();
  engine::StateDump::Clear();
  engine::Resources::ClearCache();
  engine::Resources::ClearRegistry();
  engine::LocalizationSettings::Reset();
  engine::PlayerPrefs::Reset();
  engine::Time::Reset();
  engine::Input::Current() = engine::InputFrame{};
}

}  // namespace

SceneServices::SceneServices(const TempDir& data, std::string_view prefsJson) {
  engine::Log::SetConsole(false);
  ForgetSharedState();
  // Has to be in the folder before PlayerPrefs::Open below; with no text given, no file is
  // written.
  if (!prefsJson.empty()) data.Write("prefs.json", prefsJson);
  engine::Application::SetPersistentDataPath(data.path());
  engine::PlayerPrefs::Open(data.path(), InlayApp().preferencesFile);
  // The overlay in the data folder is named first and the bundled assets second.
  engine::Resources::SetRoots(data.File("Resources"), INLAY_ASSETS_DIR);
  engine::LocalizationSettings::SetFolder(std::string(INLAY_ASSETS_DIR) + "/Localization");
  if (!engine::LocalizationSettings::LoadNow()) throw std::runtime_error("the string tables do not load");
}

SceneServices::~SceneServices() {
  ForgetSharedState();
  // Done only here, since a test may choose its platform before constructing the services.
  engine::Application::SetPlatform(engine::RuntimePlatform::Linux);
}

}  // namespace testsupport

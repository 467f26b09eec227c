// What every headless game scene of the tests stands on: a fresh data folder holding the
// preferences and the resource overlay, the bundled assets behind it, the string tables, and
// nothing left from an earlier scene (hand, hovered quarter, tweens, input, cached resources,
// preferences). It forgets all of that again when it goes, so it is made before the scene's
// runtime and outlives it.
#pragma once

#include <string_view>

#include "support/TempDir.h"

namespace testsupport {

class SceneServices {
 public:
  // Sets up over `data`, which outlives the services; `prefsJson` is the preference file to start
  // from, empty for a first start. The platform stays as the test set it.
  explicit SceneServices(const TempDir& data, std::string_view prefsJson = {});
  // Also puts the platform back to the desktop.
  ~SceneServices();
  SceneServices(const SceneServices&) = delete;
  SceneServices& operator=(const SceneServices&) = delete;
};

}  // namespace testsupport

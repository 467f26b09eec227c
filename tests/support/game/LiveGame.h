// The whole game as a player meets it: the real main scene in a headless runtime, with a fresh
// data folder (preferences, log, resource overlay), the bundled assets, the string tables and
// the event system. Gestures aim at objects through their world rects, never at fixed pixels.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Scene/MainScene.h"
#include "engine/HeadlessRuntime.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "support/TempDir.h"
#include "support/game/SceneServices.h"

namespace engine {
class GameObject;
}
class GameManager;

namespace testsupport {

// The screen and what the platform allows: a desktop window by default.
struct LiveDevice {
  float pixelDensity = 1;  // screen pixels to the CSS pixel (3 on a phone)
  bool canQuit = true;     // false as in a browser page
  bool canFullscreen = true;
};

class LiveGame {
 public:
  // `prefsJson` is the preference file to start from; empty for a first start. `options` are the
  // command line's (--designer). `systemLanguages` are the languages the system says the player
  // prefers.
  explicit LiveGame(engine::Vector2 screenSize = {1920, 1080}, std::string_view prefsJson = {},
                    GameOptions options = {}, std::vector<std::string> systemLanguages = {}, LiveDevice device = {});
  LiveGame(const LiveGame&) = delete;
  LiveGame& operator=(const LiveGame&) = delete;

  engine::HeadlessRuntime& runtime() { return *runtime_; }
  const TempDir& dataDir() const { return dataDir_; }
  const engine::LogCapture& log() const { return log_; }
  static GameManager& game();

  static engine::Vector2 CentreOf(const engine::GameObject& target);
  // Press and release over the centre of `target`.
  void Click(const engine::GameObject& target);
  // Press on the centre of `from`, move to `to` in a few frames and release there.
  void Drag(const engine::GameObject& from, engine::Vector2 to);
  // The same two gestures with the first finger.
  void Tap(const engine::GameObject& target);
  void TouchDrag(const engine::GameObject& from, engine::Vector2 to);

 private:
  TempDir dataDir_;
  engine::LogCapture log_;
  SceneServices services_;
  std::unique_ptr<engine::HeadlessRuntime> runtime_;
};

}  // namespace testsupport

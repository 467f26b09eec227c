// The state dump written at exit for tests and bug reports: one JSON object assembled from
// writers that the game registers by key ("level", "board", …). The engine adds "controls":
// the screen rect of every active control by hierarchy path.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class StateDump {
 public:
  using Writer = std::function<nlohmann::json()>;

  // A second writer for the same key replaces the first.
  static void Register(std::string key, Writer writer);
  static void Unregister(std::string_view key);
  static void Clear();

  // Runs every writer. A writer that throws is logged and its key holds null. "controls" is
  // the engine's own: {"Canvas/MainUI/ButtonPlay": [x, y, w, h], …} for every active Button,
  // Toggle, Slider, Dropdown and InputField, in screen pixels from the lower left; and
  // "inputFields": {path: {"text", "focused", and while focused "caret" and "selection"
  // [begin, end] in characters}} for the same fields; and "disabledControls": the paths of the
  // controls that take no presses.
  static nlohmann::json Build();
  // Writes Build() to `path` atomically. Returns false and logs when it cannot.
  static bool WriteFile(const std::string& path);
};

}  // namespace engine

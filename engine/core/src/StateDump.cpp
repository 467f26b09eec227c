/*
 * Builds a JSON snapshot of the program's state for inspection from outside. Registered writers,
 * kept in the current Context, each fill one key; after them come sections on the active scene's
 * controls. Those sections share ForEachControl, so a path names the same control in all of them
 * as long as the scene does not change between the walks.
 */
#include "engine/StateDump.h"

#include <map>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/SafeFile.h"
#include "engine/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/InputField.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Toggle.h"
#include "engine/Ui/Utf8Boundaries.h"

namespace engine {
namespace {

struct DumpWriters {
  std::map<std::string, StateDump::Writer, std::less<>> byKey;
};

std::map<std::string, StateDump::Writer, std::less<>>& Writers() { return Context::Current().Get<DumpWriters>().byKey; }

// Other kinds of Selectable are left out of the dump.
bool IsControl(const Selectable& s) {
  return dynamic_cast<const Button*>(&s) || dynamic_cast<const Toggle*>(&s) || dynamic_cast<const Slider*>(&s) ||
         dynamic_cast<const Dropdown*>(&s) || dynamic_cast<const InputField*>(&s);
}

// Every active control by hierarchy path. Siblings often share a name (cloned list buttons):
// the second and later of a path get "#2", "#3", … in hierarchy order.
template <class Visit>
void ForEachControl(const Visit& visit) {
  const Scene* scene = Scene::Active();
  if (!scene) return;
  std::map<std::string, int> seen;
  for (int i = 0; i < scene->rootCount(); ++i) {
    for (const Selectable* control : scene->GetRoot(i)->GetComponentsInChildren<Selectable>()) {
      // Skipped before counting, so the numbers run over listed controls only.
      if (!control->enabled() || !IsControl(*control)) continue;
      std::string path = control->gameObject().Path();
      // Three controls at "List/Item" become "List/Item", "List/Item#2" and "List/Item#3".
      // Disabling the first shifts the numbers of the rest.
      if (const int n = ++seen[path]; n > 1) path += "#" + std::to_string(n);
      visit(path, *control);
    }
  }
}

nlohmann::json Controls() {
  // Starts as an object rather than null, so that without a scene the section is still {}.
  nlohmann::json controls = nlohmann::json::object();
  ForEachControl([&](const std::string& path, const Selectable& control) {
    const Rect r = control.transform().worldRect();
    controls[path] = {r.x, r.y, r.width, r.height};
  });
  return controls;
}

// The controls that take no presses, by the same paths.
nlohmann::json DisabledControls() {
  nlohmann::json disabled = nlohmann::json::array();
  ForEachControl([&](const std::string& path, const Selectable& control) {
    if (!control.IsInteractable()) disabled.push_back(path);
  });
  return disabled;
}

// Each field's text; while it has focus, the caret and the selection in characters (code
// points) from the start.
nlohmann::json InputFields() {
  nlohmann::json fields = nlohmann::json::object();
  ForEachControl([&](const std::string& path, const Selectable& control) {
    const auto* field = dynamic_cast<const InputField*>(&control);
    if (!field) return;
    nlohmann::json entry = {{"text", field->text()}, {"focused", field->isFocused()}};
    if (field->isFocused()) {
      const TextEditBuffer& editing = field->editing();
      // The buffer counts in bytes: in "né" the end is byte 3 but character 2.
      const auto characters = [&](size_t bytes) { return utf8::CodePointCount(std::string_view(field->text()).substr(0, bytes)); };
      entry["caret"] = characters(editing.caret());
      entry["selection"] = {characters(editing.selectionBegin()), characters(editing.selectionEnd())};
    }
    fields[path] = std::move(entry);
  });
  return fields;
}

}  // namespace

// A second writer under the same key replaces the first.
void StateDump::Register(std::string key, Writer writer) { Writers().insert_or_assign(std::move(key), std::move(writer)); }

void StateDump::Unregister(std::string_view key) {
  auto& writers = Writers();
  if (auto it = writers.find(key); it != writers.end()) writers.erase(it);
}

void StateDump::Clear() { Writers().clear(); }

nlohmann::json StateDump::Build() {
  nlohmann::json dump = nlohmann::json::object();
  // This walks the live map, so a writer must not unregister itself or clear the registry.
  for (const auto& [key, writer] : Writers()) {
    // Creating the entry first means a writer that fails leaves null under its key; an empty
    // writer gives null too.
    nlohmann::json& part = dump[key];
    RunGuarded("StateDump writer \"" + key + "\"", [&, &writer = writer] { part = writer ? writer() : nullptr; });
  }
  // Written last, so these three names win over a registered writer that uses the same key.
  dump["controls"] = Controls();
  dump["disabledControls"] = DisabledControls();
  dump["inputFields"] = InputFields();
  return dump;
}

// The text is complete before the file is touched, and a failed replacement is logged and returned
// as false.
bool StateDump::WriteFile(const std::string& path) {
  std::string error;
  if (SafeFile::Replace(path, Build().dump(2) + "\n", &error)) return true;
  Log::Error("Cannot write the state dump " + path + ": " + error);
  return false;
}

}  // namespace engine

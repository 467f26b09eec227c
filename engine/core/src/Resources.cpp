/*
 * Looks up texts, sprites and template trees by resource path and caches them in state belonging
 * to the current context. Texts and sprites come from files, sought in the user overlay before the
 * bundle; templates come from registered builders, run on first request. Slice borders are copied
 * into a sprite when it loads, so code that changes borders must also drop the cached sprites.
 * Failed lookups are not cached and are tried again on the next call.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>

#include "SliceBorders.h"
#include "engine/Context.h"
#include "engine/FileText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// std::less<> allows lookup by string_view without building a std::string.
template <class T>
using ByPath = std::map<std::string, T, std::less<>>;

struct ResourceState {
  std::string userOverlay;
  std::string bundled;
  ByPath<TextRef> texts;
  ByPath<Sprite> sprites;
  SliceBorderTable fileBorders;  // from the bundled slices.json, replaced by SetRoots
  SliceBorderTable codeBorders;  // SetSpriteBorder; wins over the file
  ByPath<Resources::TemplateBuilder> builders;
  // Owns the trees; LoadTemplate hands out plain pointers that last only as long as the entry.
  ByPath<std::unique_ptr<GameObject>> templates;
};

ResourceState& State() { return Context::Current().Get<ResourceState>(); }

constexpr std::array kTextExtensions{".csv", ".txt", ".json"};
constexpr std::array kSpriteExtensions{".svg", ".png"};

// Resource paths come from data files; they must stay inside their root.
bool IsSafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  // A backslash separates folders on Windows, and a null character would cut the name short in
  // system calls.
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    // Compares whole segments, so "a/../b" is refused while "a..b" passes.
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

bool CheckPath(std::string_view path) {
  if (IsSafeResourcePath(path)) return true;
  Log::Warning("Resource path \"" + std::string(path) + "\" is not a relative path inside the resources");
  return false;
}

// The first existing file for `path` with one of `extensions`, the overlay before the bundle.
template <size_t N>
std::optional<fs::path> FindFile(std::string_view path, const std::array<const char*, N>& extensions) {
  const ResourceState& s = State();
  // The root is the outer loop, so an overlay .png wins over a bundled .svg.
  for (const std::string* root : {&s.userOverlay, &s.bundled}) {
    // Joining with an empty root would search the working directory.
    if (root->empty()) continue;
    for (const char* extension : extensions) {
      fs::path candidate = fs::path(*root) / (std::string(path) + extension);
      // With an error code the check does not throw; a candidate that cannot be examined counts as
      // absent.
      std::error_code ec;
      if (fs::is_regular_file(candidate, ec)) return candidate;
    }
  }
  return std::nullopt;
}

SliceBorder BorderOf(std::string_view path) {
  const ResourceState& s = State();
  for (const SliceBorderTable* table : {&s.codeBorders, &s.fileBorders}) {
    // The first table with an entry supplies all four sides; the tables are not merged side by
    // side.
    if (auto it = table->find(path); it != table->end()) return it->second;
  }
  return {};
}

}  // namespace

// Cached files may stem from the old roots and are dropped. Builders, templates and borders set
// from code stay.
void Resources::SetRoots(std::string userOverlay, std::string bundled) {
  ResourceState& s = State();
  s.userOverlay = std::move(userOverlay);
  s.bundled = std::move(bundled);
  s.texts.clear();
  s.sprites.clear();
  // Borders are read from the bundle alone, even for sprites whose image comes from the overlay.
  s.fileBorders = s.bundled.empty() ? SliceBorderTable{}
                                    : ReadSliceBorders((fs::path(s.bundled) / "Image/ui/slices.json").string());
}

const std::string& Resources::UserOverlay() { return State().userOverlay; }
const std::string& Resources::Bundled() { return State().bundled; }

TextRef Resources::LoadText(std::string_view path) {
  if (!CheckPath(path)) return nullptr;
  ResourceState& s = State();
  if (auto it = s.texts.find(path); it != s.texts.end()) return it->second;
  const std::optional<fs::path> file = FindFile(path, kTextExtensions);
  // A missing file gives null without a warning, unlike a bad path or a file that cannot be read.
  if (!file) return nullptr;
  std::string error;
  std::optional<std::string> text = ReadFileText(*file, &error);
  if (!text) {
    Log::Warning("Resource " + file->string() + " cannot be read: " + error);
    return nullptr;
  }
  auto asset = std::make_shared<const TextAsset>(TextAsset{std::string(path), std::move(*text)});
  s.texts.emplace(std::string(path), asset);
  return asset;
}

Sprite Resources::LoadSprite(std::string_view path) {
  if (!CheckPath(path)) return nullptr;
  ResourceState& s = State();
  if (auto it = s.sprites.find(path); it != s.sprites.end()) return it->second;
  const std::optional<fs::path> file = FindFile(path, kSpriteExtensions);
  if (!file) return nullptr;
  const SliceBorder border = BorderOf(path);
  std::error_code ec;
  fs::path absolute = fs::absolute(*file, ec);
  // The path is made absolute so that a later change of working directory does not matter; if that
  // fails, the path as found is used.
  auto asset = std::make_shared<const SpriteAsset>(SpriteAsset{
      .name = std::string(path),
      .file = (ec ? *file : absolute).lexically_normal().string(),
      .vector = file->extension() == ".svg",
      .borderLeft = border.left,
      .borderBottom = border.bottom,
      .borderRight = border.right,
      .borderTop = border.top,
  });
  s.sprites.emplace(std::string(path), asset);
  return asset;
}

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
  ResourceState& s = State();
  s.templates.erase(path);  // a new builder makes the old tree stale
  // Comes after the erase because it moves `path` away. Pointers that LoadTemplate returned for
  // this path are dangling by now.
  s.builders.insert_or_assign(std::move(path), std::move(builder));
}

// The path is only a map key here and never reaches the file system, so it is not checked. A
// builder that yields null is run again at the next request.
GameObject* Resources::LoadTemplate(std::string_view path) {
  ResourceState& s = State();
  if (auto it = s.templates.find(path); it != s.templates.end()) return it->second.get();
  const auto builder = s.builders.find(path);
  if (builder == s.builders.end() || !builder->second) return nullptr;
  std::unique_ptr<GameObject> tree = builder->second();
  if (!tree) return nullptr;
  GameObject* raw = tree.get();
  s.templates.insert_or_assign(std::string(path), std::move(tree));
  return raw;
}

// Leaves templates, builders, borders and roots alone; files are read again on demand.
void Resources::ClearCache() {
  ResourceState& s = State();
  s.texts.clear();
  s.sprites.clear();
}

void Resources::ClearRegistry() {
  ResourceState& s = State();
  s.builders.clear();
  s.templates.clear();
  s.codeBorders.clear();
  s.sprites.clear();  // cached sprites carry the registered borders
}

void Resources::SetSpriteBorder(std::string path, float left, float bottom, float right, float top) {
  ResourceState& s = State();
  s.sprites.erase(path);  // the cached asset carries the old border
  // `path` is moved here, so the erase has to come first.
  s.codeBorders.insert_or_assign(std::move(path), SliceBorder{left, bottom, right, top});
}

}  // namespace engine

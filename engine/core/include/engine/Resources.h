// Resource loading by path without extension, searched first under the user overlay
// `<data dir>/Resources/`, then under the bundled assets folder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A text resource (.csv, .txt or .json), read whole.
struct TextAsset {
  std::string name;  // the path it was loaded by
  std::string text;
};
using TextRef = std::shared_ptr<const TextAsset>;

// A picture on disk (.svg rasterised at the size drawn, or .png). Decoding is the renderer's.
struct SpriteAsset {
  std::string name;  // the path it was loaded by
  std::string file;  // absolute file path
  bool vector = false;
  // Nine-slice borders in source pixels (left, bottom, right, top); zero for none.
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
};
using Sprite = std::shared_ptr<const SpriteAsset>;

class Resources {
 public:
  using TemplateBuilder = std::function<std::unique_ptr<GameObject>()>;

  // Folders searched, in order: the user overlay, then the bundled assets.
  static void SetRoots(std::string userOverlay, std::string bundled);
  static const std::string& UserOverlay();
  static const std::string& Bundled();

  // A missing resource gives nullptr; the caller logs.
  static TextRef LoadText(std::string_view path);
  static Sprite LoadSprite(std::string_view path);

  // Templates are inactive object trees built once, on first load, by registered code.
  static void RegisterTemplate(std::string path, TemplateBuilder builder);
  static GameObject* LoadTemplate(std::string_view path);
  // Forgets loaded texts and sprites, so the next load reads the files again (a level the
  // editor just saved). Built templates stay: live pools copy from them.
  static void ClearCache();
  // Forgets registered templates, their built trees and code-set borders (between test scenes).
  static void ClearRegistry();

  // Nine-slice borders for sprites whose file name matches, registered by the game's art code.
  static void SetSpriteBorder(std::string path, float left, float bottom, float right, float top);
};

}  // namespace engine

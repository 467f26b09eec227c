// Fonts by language: fontconfig picks the face ("sans-serif:lang=ja", bold or not), SDL_ttf
// opens it at each pixel size. Faces that lack characters of a text give way to a face that
// covers them, so fixed Chinese texts still show under a Latin locale.
#pragma once

#include <fontconfig/fontconfig.h>

#include <list>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "LruCache.h"
#include "SdlHandles.h"

namespace engine::sdl {

struct CharSetDeleter {
  void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};
using CharSetPtr = std::unique_ptr<FcCharSet, CharSetDeleter>;

struct FontFace {
  std::string file;
  int index = 0;               // face inside a collection (.ttc)
  bool syntheticBold = false;  // no bold face: SDL_ttf emboldens
  CharSetPtr coverage;
};

class FontLibrary {
 public:
  // The face for a fontconfig language tag; nullptr (logged once) when there is none.
  const FontFace* FaceFor(std::string_view language, bool bold);
  // The language's face when it has every character of `text`, else the best face for them.
  const FontFace* FaceCovering(std::string_view text, std::string_view language, bool bold);
  // `face` opened at `pixelSize`, shaped for the language's script; nullptr when it cannot be
  // opened (logged once).
  TTF_Font* Open(const FontFace& face, int pixelSize, std::string_view language, uint64_t epoch);
  // A font that measures `face` at `pixelSize`: the one that draws at that size when it is
  // open, else one per face and script set to each size asked for. Fitting a text to its box
  // tries several sizes; only the size drawn in the end opens a font of its own.
  TTF_Font* Measuring(const FontFace& face, int pixelSize, std::string_view language, uint64_t epoch);
  void Trim(uint64_t epoch);

 private:
  const FontFace* Match(std::string_view language, bool bold, const FcCharSet* needs);
  FontPtr OpenFile(const FontFace& face, int pixelSize, const char* script);

  struct OpenKeyView {
    const FontFace* face;
    int size;
    std::string_view script;
    bool operator==(const OpenKeyView&) const = default;
  };
  struct OpenKey {
    const FontFace* face;
    int size;
    std::string script;
    OpenKeyView view() const { return {face, size, script}; }
  };
  struct OpenKeyHash {
    size_t operator()(const OpenKeyView& k) const {
      return std::hash<const void*>{}(k.face) ^ (std::hash<int>{}(k.size) * 31) ^ std::hash<std::string_view>{}(k.script);
    }
  };

  std::list<FontFace> faces_;  // stable addresses: the caches below point at them
  std::map<std::string, const FontFace*, std::less<>> byLanguage_[2];  // [bold], by language tag
  std::set<std::string, std::less<>> failedFiles_;
  LruCache<OpenKey, OpenKeyView, OpenKeyHash, FontPtr> open_;
  struct Measurer {
    const FontFace* face;
    std::string_view script;  // one of ScriptOf's names
    FontPtr font;
    int size;
  };
  std::vector<Measurer> measurers_;
};

}  // namespace engine::sdl

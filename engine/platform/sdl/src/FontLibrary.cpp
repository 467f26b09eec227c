/*
 * Turns a language, a boldness and a pixel size into an SDL_ttf font. FaceFor and FaceCovering ask
 * fontconfig through Match, which stores each distinct face once in faces_; Open and Measuring
 * then load that face's file through OpenFile. The address of a face is part of the key for open
 * fonts, so a face must keep its place for the library's lifetime. The returned fonts stay owned
 * by the library, and Trim closes those that went longest without use.
 */
#include "FontLibrary.h"

#include <algorithm>
#include <vector>

#include "engine/Log.h"

namespace engine::sdl {
namespace {

// Each open font is inserted at cost 1, so Trim can pass this as both the entry bound and the cost
// bound.
constexpr size_t kMaxOpenFonts = 48;

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// The code points of `text`; broken UTF-8 bytes are skipped, SDL_ttf draws them as boxes.
std::vector<uint32_t> CodePoints(std::string_view text) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
    // A sequence cut off by the end of the text ends the scan.
    if (i + length > text.size()) break;
    // The mask drops the length bits of the lead byte. For "é" (C3 A9) the length is 2, so C3 & 1F
    // = 3, and the next step gives 3 << 6 | 29 = E9, which is U+00E9.
    uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    // Control characters such as line breaks have no glyph to look for and would otherwise force a
    // needless fallback.
    if (cp >= 0x20) out.push_back(cp);
    i += length;
  }
  return out;
}

// The writing system that HarfBuzz shapes with for a language.
const char* ScriptOf(std::string_view language) {
  // Only the part before the first '-' decides, so "zh-Hant" and "zh" both give "Hani"; without a
  // '-' the whole tag is taken.
  const std::string_view base = language.substr(0, language.find('-'));
  if (base == "zh" || base == "ja") return "Hani";
  if (base == "ko") return "Hang";
  if (base == "ru" || base == "uk" || base == "bg") return "Cyrl";
  return "Latn";
}

}  // namespace

const FontFace* FontLibrary::FaceFor(std::string_view language, bool bold) {
  auto& faces = byLanguage_[bold];
  if (auto it = faces.find(language); it != faces.end()) return it->second;
  const FontFace* face = Match(language, bold, nullptr);
  if (!face) Log::Warning("No font found for language \"" + std::string(language) + "\"; its text is not drawn");
  // A null result is stored too, so a language without a font is searched for and warned about
  // once per boldness.
  faces.emplace(std::string(language), face);
  return face;
}

const FontFace* FontLibrary::FaceCovering(std::string_view text, std::string_view language, bool bold) {
  const FontFace* primary = FaceFor(language, bold);
  // With no coverage known there is nothing to compare against, so the primary face is used as it
  // is.
  if (!primary || !primary->coverage) return primary;
  CharSetPtr missing(FcCharSetCreate());
  bool anyMissing = false;
  for (uint32_t cp : CodePoints(text)) {
    if (!FcCharSetHasChar(primary->coverage.get(), cp)) anyMissing |= FcCharSetAddChar(missing.get(), cp) != 0;
  }
  if (!anyMissing) return primary;
  // Only the missing characters are asked for, not the whole text. The match is fontconfig's
  // nearest, so it may still lack some of them.
  const FontFace* fallback = Match(language, bold, missing.get());
  return fallback ? fallback : primary;
}

const FontFace* FontLibrary::Match(std::string_view language, bool bold, const FcCharSet* needs) {
  PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif")));
  if (!pattern) return nullptr;
  const std::string lang(language);
  FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  if (needs) FcPatternAddCharSet(pattern.get(), FC_CHARSET, const_cast<FcCharSet*>(needs));
  // Fontconfig expects both substitutions, the configured rules and then the defaults, before it
  // matches.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
  // These values stand when the matched pattern does not state its own.
  int index = 0, weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
  FcCharSet* coverage = nullptr;
  FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &coverage);

  // `file` and `coverage` belong to `match` and die with it, so the path is copied here and the
  // character set gets its own reference below.
  const std::string path(reinterpret_cast<const char*>(file));
  // A bold request answered with a regular face (weight 80, under demibold's 180) is emboldened
  // when it is opened.
  const bool syntheticBold = bold && weight < FC_WEIGHT_DEMIBOLD;
  // Different languages often lead to the same file. Returning the known entry lets them share
  // open fonts, as the caches compare faces by address.
  for (const FontFace& known : faces_) {
    if (known.file == path && known.index == index && known.syntheticBold == syntheticBold) return &known;
  }
  faces_.push_back({path, index, syntheticBold, CharSetPtr(coverage ? FcCharSetCopy(coverage) : nullptr)});
  return &faces_.back();
}

FontPtr FontLibrary::OpenFile(const FontFace& face, int pixelSize, const char* script) {
  // One failure rules out the file at every size and index, which keeps the log to one warning and
  // avoids trying again each frame.
  if (failedFiles_.contains(face.file)) return nullptr;
  FontPtr font(TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index));
  if (!font) {
    Log::Warning("Cannot open the font " + face.file + ": " + TTF_GetError());
    failedFiles_.insert(face.file);
    return nullptr;
  }
  if (face.syntheticBold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
  TTF_SetFontScriptName(font.get(), script);
  TTF_SetFontDirection(font.get(), TTF_DIRECTION_LTR);
  return font;
}

TTF_Font* FontLibrary::Open(const FontFace& face, int pixelSize, std::string_view language, uint64_t epoch) {
  const char* script = ScriptOf(language);
  // A hit also marks the font as used in `epoch`, which protects it from a Trim for that same
  // epoch.
  if (auto* hit = open_.Find({&face, pixelSize, script}, epoch)) return hit->value.get();
  FontPtr font = OpenFile(face, pixelSize, script);
  if (!font) return nullptr;
  return open_.Insert({&face, pixelSize, script}, std::move(font), 1, epoch).value.get();
}

// Measurers are resized in place, so a returned font keeps its size only until the next call for
// the same face and script.
TTF_Font* FontLibrary::Measuring(const FontFace& face, int pixelSize, std::string_view language, uint64_t epoch) {
  const char* script = ScriptOf(language);
  if (auto* hit = open_.Find({&face, pixelSize, script}, epoch)) return hit->value.get();
  auto it = std::find_if(measurers_.begin(), measurers_.end(),
                         [&](const Measurer& m) { return m.face == &face && m.script == script; });
  if (it == measurers_.end()) {
    FontPtr font = OpenFile(face, pixelSize, script);
    if (!font) return nullptr;
    measurers_.push_back({&face, script, std::move(font), pixelSize});
    return measurers_.back().font.get();
  }
  if (it->size != pixelSize) {
    // When resizing fails, a separate font is opened at the wanted size; `size` still holds the
    // old value, so the next call tries again.
    if (TTF_SetFontSize(it->font.get(), pixelSize) != 0) return Open(face, pixelSize, language, epoch);
    it->size = pixelSize;
  }
  return it->font.get();
}

void FontLibrary::Trim(uint64_t epoch) { open_.Trim(kMaxOpenFonts, kMaxOpenFonts, epoch); }

}  // namespace engine::sdl

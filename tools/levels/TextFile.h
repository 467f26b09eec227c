// Whole-file reading and writing for the level tools, which work on folders given on the
// command line rather than through the game's resource search.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Resources.h"

namespace levels {

class TextFile {
 public:
  // The file's bytes as they are; nullptr when it cannot be read.
  static engine::TextRef Read(const std::filesystem::path& path);
  // Returns false, with the reason in `error`, when the file could not be written whole.
  static bool Write(const std::filesystem::path& path, std::string_view text, std::string& error);
};

}  // namespace levels

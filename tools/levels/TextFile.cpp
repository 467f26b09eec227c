#include "TextFile.h"

#include <fstream>
#include <memory>

#include "engine/FileText.h"

namespace levels {

engine::TextRef TextFile::Read(const std::filesystem::path& path) {
  // Folders given on the command line may hold anything; only plain files are level files.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return nullptr;
  std::optional<std::string> text = engine::ReadFileText(path);
  if (!text) return nullptr;
  return std::make_shared<const engine::TextAsset>(engine::TextAsset{path.stem().string(), std::move(*text)});
}

bool TextFile::Write(const std::filesystem::path& path, std::string_view text, std::string& error) {
  std::ofstream out(path, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes the buffer, so a late write failure still shows in the test below.
  out.close();
  if (out) return true;
  error = "cannot write " + path.string();
  return false;
}

}  // namespace levels

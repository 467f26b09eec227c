#include "engine/FileText.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

std::nullopt_t Failed(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadFileText(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Failed(error, std::strerror(errno));
  // A folder opens like a file here and only fails on the first read.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return Failed(error, "is a folder");
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return Failed(error, "could not be read whole");
  return text;
}

}  // namespace engine

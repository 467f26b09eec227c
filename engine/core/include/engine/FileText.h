// Reading a file whole: the one reader behind resources, replays and the level tools.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The file's bytes as they are. Nothing when it cannot be read, with the reason in `error`
// when given: the system's ("No such file or directory", "Permission denied"), "is a folder",
// or "could not be read whole".
std::optional<std::string> ReadFileText(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine

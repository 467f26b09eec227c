// `inlay-levels generate`: writes new levels of a chosen difficulty into a folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Rules/Difficulty.h"

namespace levels {

struct GenerateOptions {
  uint64_t seed = 0;
  const rules::Difficulty* difficulty = nullptr;
  int32_t count = 1;
  std::filesystem::path folder = ".";
  std::optional<int32_t> start;  // default: after the folder's last level, 2 in an empty one, 1 for the tutorial
  bool tutorial = false;

  // The options after "generate"; none, with the reason in `error`, when they make no sense.
  static std::optional<GenerateOptions> Parse(const std::vector<std::string>& args, std::string& error);
};

class GenerateCommand {
 public:
  // 0 when every level was written; 1 when one could not be found or written, or a file of the
  // same number exists (nothing is overwritten).
  static int Run(const GenerateOptions& options, std::ostream& out, std::ostream& err);
};

}  // namespace levels

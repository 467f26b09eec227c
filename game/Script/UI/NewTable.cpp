#include "Script/UI/NewTable.h"

#include <vector>

std::string NewTableFormat(std::string_view key, std::initializer_list<std::string> values) {
  const std::string pattern = NewTableText(key);
  const std::vector<std::string> arguments(values);
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // "{N}" with a single digit N that names a value; anything else stays as written.
    const bool isPlaceholder = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
                               pattern[i + 1] >= '0' && pattern[i + 1] <= '9' &&
                               static_cast<size_t>(pattern[i + 1] - '0') < arguments.size();
    if (!isPlaceholder) {
      text += pattern[i];
      continue;
    }
    text += arguments[static_cast<size_t>(pattern[i + 1] - '0')];
    i += 2;
  }
  return text;
}

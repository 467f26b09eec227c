/*
 * Writes the warning for a failed child lookup, naming root and path.
 */
#include "Script/UI/ChildLookup.h"

#include <string>

#include "engine/Log.h"

void LogMissingChild(const engine::GameObject& root, std::string_view path) {
  engine::Log::Warning("'" + root.Path() + "' has no control at \"" + std::string(path) + "\"");
}

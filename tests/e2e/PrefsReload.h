// Whether a saved preference file opens again cleanly, as it would at the game's next start.
// The file is opened in a child process, so the running game's store stays as it is.
#pragma once

#include <optional>
#include <string>

// The warnings that opening a copy of `prefsFile` logged, or nothing when it opened without
// one (or when nothing has been saved yet). `scratchFolder` receives the copy.
std::optional<std::string> PrefsReloadProblem(const std::string& prefsFile, const std::string& scratchFolder);

/*
 * Keeps the application-wide settings (quit flag, data path, platform) in the current engine
 * context and wraps a few file system calls. The accessors go through State(), so they need a
 * current context, and two contexts do not share a quit request or a path. The file helpers touch
 * no state and report failure as false instead of throwing.
 */
#include "engine/Application.h"

#include <cstdlib>
#include <filesystem>

#include "engine/Context.h"
#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ApplicationState {
  bool quitRequested = false;
  std::string persistentDataPath;
  RuntimePlatform platform = RuntimePlatform::Linux;
};

ApplicationState& State() {
  return Context::Current().Get<ApplicationState>();
}

// Unset and empty both mean Linux without a warning. The match is exact, so "Android" with a
// capital logs the warning and runs as Linux.
RuntimePlatform PlatformFromEnvironment(const std::string& variable) {
  const char* value = std::getenv(variable.c_str());
  if (!value || !*value) return RuntimePlatform::Linux;
  const std::string_view name(value);
  if (name == "android") return RuntimePlatform::Android;
  if (name == "ios") return RuntimePlatform::IPhone;
  if (name != "linux") Log::Warning("Unknown " + variable + " \"" + std::string(name) + "\"; running as Linux");
  return RuntimePlatform::Linux;
}

}  // namespace

void Application::Quit() { State().quitRequested = true; }
bool Application::QuitRequested() { return State().quitRequested; }
void Application::ClearQuit() { State().quitRequested = false; }

const std::string& Application::persistentDataPath() { return State().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { State().persistentDataPath = std::move(path); }

RuntimePlatform Application::platform() { return State().platform; }

bool Application::isMobilePlatform() {
  const RuntimePlatform p = platform();
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhone;
}

void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
void Application::SetPlatformFromEnvironment(const std::string& variable) { SetPlatform(PlatformFromEnvironment(variable)); }

bool Application::FileExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// False covers both a failed removal and a path where nothing was there to remove.
bool Application::DeleteFile(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

// create_directories returns false for a folder that already exists, so the answer comes from
// looking at the path afterwards.
bool Application::CreateDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

}  // namespace engine

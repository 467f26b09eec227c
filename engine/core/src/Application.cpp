#include "engine/Application.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ApplicationState {
  bool quitRequested = false;
  std::string persistentDataPath;
  std::optional<RuntimePlatform> platform;  // unset: taken from INLAY_PLATFORM on first use
};

ApplicationState& State() {
  static ApplicationState state;
  return state;
}

// Phone behaviour can be tried on the desktop: INLAY_PLATFORM=android or ios.
RuntimePlatform PlatformFromEnvironment() {
  const char* value = std::getenv("INLAY_PLATFORM");
  if (!value || !*value) return RuntimePlatform::Linux;
  const std::string_view name(value);
  if (name == "android") return RuntimePlatform::Android;
  if (name == "ios") return RuntimePlatform::IPhone;
  if (name != "linux") Log::Warning("Unknown INLAY_PLATFORM \"" + std::string(name) + "\"; running as Linux");
  return RuntimePlatform::Linux;
}

}  // namespace

void Application::Quit() { State().quitRequested = true; }
bool Application::QuitRequested() { return State().quitRequested; }
void Application::ClearQuit() { State().quitRequested = false; }

const std::string& Application::persistentDataPath() { return State().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { State().persistentDataPath = std::move(path); }

RuntimePlatform Application::platform() {
  ApplicationState& s = State();
  if (!s.platform) s.platform = PlatformFromEnvironment();
  return *s.platform;
}

bool Application::isMobilePlatform() {
  const RuntimePlatform p = platform();
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhone;
}

void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }

bool Application::FileExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Application::DeleteFile(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

bool Application::CreateDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

}  // namespace engine

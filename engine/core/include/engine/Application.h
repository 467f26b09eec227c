// The running application: quitting, its data folder, the platform and file helpers.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform { Linux, Windows, MacOS, Android, IPhone, Web, Other };

class Application {
 public:
  static void Quit();
  static bool QuitRequested();
  static void ClearQuit();

  // Folder for preferences, the log and the user resource overlay.
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path);

  static RuntimePlatform platform();
  static bool isMobilePlatform();
  static void SetPlatform(RuntimePlatform platform);  // tests and phone backends
  // Phone behaviour can be tried on the desktop: `variable` set to android or ios; unset, empty
  // or linux is Linux, anything else Linux with a warning.
  static void SetPlatformFromEnvironment(const std::string& variable);

  // File helpers for the data folder; files are written through SafeFile.
  static bool FileExists(const std::string& path);
  static bool DeleteFile(const std::string& path);
  static bool CreateDirectories(const std::string& path);
};

}  // namespace engine

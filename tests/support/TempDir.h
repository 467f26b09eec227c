// A fresh folder under the system's temporary directory, removed with everything in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // `path()/relative`, as a string.
  std::string File(std::string_view relative) const;
  // Writes `contents` to `path()/relative`, creating folders on the way; returns the full path.
  std::string Write(std::string_view relative, std::string_view contents) const;
  // The whole file, or an empty string when it cannot be read.
  std::string Read(std::string_view relative) const;
  // The names in the folder `path()/relative`, sorted; empty when it is not a folder.
  std::vector<std::string> Entries(std::string_view relative = "") const;

 private:
  std::string path_;
};

}  // namespace testsupport

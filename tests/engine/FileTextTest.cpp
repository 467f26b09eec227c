// Files are read whole, byte for byte, and a file that cannot be read says why.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/FileText.h"
#include "support/TempDir.h"

namespace {

TEST(FileText, ReadsEveryByteAsItIs) {
  const testsupport::TempDir dir;
  // The count of 8 is needed because the text holds a zero byte, where a plain literal would end:
  // three letters, CR, LF, zero and two bytes that are not valid UTF-8. The long tail exposes a
  // read that stops early.
  const std::string bytes = std::string("row\r\n\0\xff\xfe", 8) + std::string(100000, 'x');
  EXPECT_EQ(engine::ReadFileText(dir.Write("level.csv", bytes)), bytes);
  EXPECT_EQ(engine::ReadFileText(dir.Write("empty.txt", "")), "");
}

TEST(FileText, AFileThatCannotBeReadSaysWhy) {
  const testsupport::TempDir dir;
  std::filesystem::create_directory(dir.File("folder"));
  struct Case {
    std::string path;
    std::string reason;
  };
  // A folder exists, so it needs a reason of its own, distinct from a missing file.
  for (const Case& c : {Case{dir.File("missing.txt"), "No such file or directory"}, Case{dir.File("folder"), "is a folder"}}) {
    std::string error;
    EXPECT_EQ(engine::ReadFileText(c.path, &error), std::nullopt) << c.path;
    EXPECT_EQ(error, c.reason);
  }
  EXPECT_EQ(engine::ReadFileText(dir.File("missing.txt")), std::nullopt) << "the reason is optional";
}

}  // namespace

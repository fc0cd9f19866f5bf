// The resource folder: asset names resolve under it, and reading reports what cannot be read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/file_utils.h"

namespace {

namespace fs = std::filesystem;

// Absolute names bypass the folder, a trailing slash is not doubled, and an empty folder leaves
// the name as it is.
TEST(FileUtilsTest, NamesResolveUnderTheResourceFolder) {
  const std::string previous = engine::resourceRoot();
  engine::setResourceRoot("/opt/res");
  EXPECT_EQ(engine::fullPath("bgm.mp3"), "/opt/res/bgm.mp3");
  EXPECT_EQ(engine::fullPath("/tmp/x.png"), "/tmp/x.png");
  engine::setResourceRoot("/opt/res/");
  EXPECT_EQ(engine::fullPath("Other button.mp3"), "/opt/res/Other button.mp3");
  engine::setResourceRoot("");
  EXPECT_EQ(engine::fullPath("bgm.mp3"), "bgm.mp3");
  // The folder is a process-wide setting, so the old one is put back for the tests that follow.
  engine::setResourceRoot(previous);
}

TEST(FileUtilsTest, ReadFileGivesTheBytesOrNothing) {
  const std::string previous = engine::resourceRoot();
  // The process number keeps test programs running side by side out of each other's folder.
  const fs::path folder = fs::path(::testing::TempDir()) / ("plumvale_files_" + std::to_string(::getpid()));
  fs::create_directories(folder / "sub");
  // The explicit length keeps the zero byte, at which a plain literal would end.
  std::ofstream(folder / "a.bin", std::ios::binary) << std::string("x\0y", 3);
  engine::setResourceRoot(folder.string());
  EXPECT_EQ(engine::readFile("a.bin"), std::string("x\0y", 3));
  EXPECT_EQ(engine::readFile("missing.png"), std::nullopt);
  // A folder counts as unreadable, like a missing file.
  EXPECT_EQ(engine::readFile("sub"), std::nullopt);
  engine::setResourceRoot(previous);
  fs::remove_all(folder);
}

}  // namespace

// The small files' hook: a host that keeps only a copy of the files hears of every change, and of nothing
// that did not change them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/small_file.h"

namespace {

namespace fs = std::filesystem;

TEST(SmallFileTest, EveryChangeToTheFilesCallsTheHookOnce) {
  const fs::path folder = fs::path(::testing::TempDir()) / ("plumvale_small_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  const fs::path file = folder / "kept" / "state.json";
  int changes = 0;
  engine::onSmallFilesChanged([&changes] { ++changes; });
  std::string error;

  ASSERT_TRUE(engine::replaceSmallFile(file.string(), "{}\n", error)) << error;
  EXPECT_EQ(changes, 1) << "replaced, its folder made";
  const std::string aside = engine::moveSmallFileAside(file.string(), "damaged", error);
  ASSERT_FALSE(aside.empty()) << error;
  EXPECT_EQ(changes, 2) << "moved aside";
  EXPECT_TRUE(engine::removeSmallFile(aside));
  EXPECT_EQ(changes, 3) << "removed";

  // A folder standing where the file's folder should be: nothing can be written, moved or removed.
  std::ofstream(folder / "blocked") << "a file";
  const std::string blocked = (folder / "blocked" / "state.json").string();
  EXPECT_FALSE(engine::replaceSmallFile(blocked, "{}\n", error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(engine::moveSmallFileAside(blocked, "damaged", error).empty());
  EXPECT_FALSE(engine::removeSmallFile(blocked));
  EXPECT_EQ(changes, 3) << "nothing changed";

  engine::onSmallFilesChanged(nullptr);
  fs::remove_all(folder);
}

}  // namespace

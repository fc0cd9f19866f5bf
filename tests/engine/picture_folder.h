// A test's own resources folder with an empty dense set beside it in "2x/", on a window whose enlargement
// the test chooses; both are gone after the test, the texture cache emptied.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/base/file_utils.h"
#include "engine/render/texture.h"
#include "tests/engine/drawing.h"

namespace engine::test {

class PictureFolderTest : public DirectorTest {
 protected:
  // `name` tells the folders of concurrent tests apart.
  explicit PictureFolderTest(std::string name) : name_(std::move(name)) {}

  void SetUp() override {
    DirectorTest::SetUp();
    folder_ =
        std::filesystem::temp_directory_path() / ("plumvale_" + name_ + "_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_ / "2x");
    setResourceRoot(folder_.string());
  }
  void TearDown() override {
    TextureCache::instance().setDenseSet({});
    TextureCache::instance().clear();
    std::filesystem::remove_all(folder_);
    DirectorTest::TearDown();
  }

  // The screen enlarges pictures `factor` times; the dense set is for more than 1.3.
  void screenEnlargesBy(float factor) {
    screen_ = factor;
    TextureCache::instance().setDenseSet({"2x", 2, 1.3f, [this] { return screen_; }});
  }

  std::filesystem::path folder_;

 private:
  std::string name_;
  float screen_ = 1;
};

}  // namespace engine::test

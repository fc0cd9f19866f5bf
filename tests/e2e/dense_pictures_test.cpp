// The dense picture set on the real binary: on a 1080p screen and on a HiDPI one, a letter's whole road
// (menu, chooser, the letter half traced, its finish) has the same node tree with the set as without it,
// and is drawn from the sharper pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/road.h"
#include "engine/render/image.h"
#include "toolkit/picture_density.h"
#include "tracing/stroke_paths.h"

namespace {

namespace fs = std::filesystem;

using e2e::Road;
using e2e::Shown;
using nlohmann::json;

// The game's resources without the dense set: hard links to everything else (copies where the folders
// lie on two disks). Symbolic links would lead the fonts' and particles' pictures out of the folder, and
// the game opens those only inside it.
class UsualSetOnly final {
 public:
  UsualSetOnly() {
    for (const fs::directory_entry& entry : fs::directory_iterator(PLUMVALE_RESOURCES)) {
      if (entry.path().filename() == kDensePictureFolder) continue;
      const fs::path copy = fs::path(folder_.path()) / entry.path().filename();
      std::error_code error;
      fs::create_hard_link(entry.path(), copy, error);
      if (error) fs::copy(entry.path(), copy, fs::copy_options::recursive);
    }
  }
  const std::string& path() const { return folder_.path(); }

 private:
  e2e::TempDir folder_;
};

struct Screen {
  const char* name;
  std::vector<std::string> arguments;
  // Where a screen built for the window shows the letter's design canvas.
  Shown letter;
};

// Two games in step, one with the dense set and one without.
struct Pair {
  Road dense, usual;

  void step(int frames) {
    dense.step(frames);
    usual.step(frames);
  }
  void tapInto(const std::string& texture, const std::string& screen) {
    ASSERT_EQ(dense.tapInto(texture), screen);
    ASSERT_EQ(usual.tapInto(texture), screen);
  }
  void trace(tracing::StrokePath stroke, Shown letter) {
    dense.traceStroke(stroke, letter);
    usual.traceStroke(stroke, letter);
  }
  // The same tree, and a different picture: the dense one is drawn from other pixels.
  void expectSameLayoutSharperPicture(const std::string& moment) {
    SCOPED_TRACE(moment);
    EXPECT_EQ(dense.tree(), usual.tree());
    const std::string denseShot = dense.game().scratchDir() + "/dense.png";
    const std::string usualShot = usual.game().scratchDir() + "/usual.png";
    ASSERT_EQ(dense.game().command("shot " + denseShot)["ok"], true);
    ASSERT_EQ(usual.game().command("shot " + usualShot)["ok"], true);
    engine::Image a, b;
    ASSERT_TRUE(a.initWithFile(denseShot) && b.initWithFile(usualShot));
    ASSERT_EQ(a.width(), b.width());
    EXPECT_NE(std::vector<uint8_t>(a.pixels(), a.pixels() + a.byteCount()),
              std::vector<uint8_t>(b.pixels(), b.pixels() + b.byteCount()));
  }
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

class DensePictures : public ::testing::TestWithParam<Screen> {};

TEST_P(DensePictures, ALettersRoadIsLaidOutAsWithTheUsualSet) {
  const Screen& screen = GetParam();
  const UsualSetOnly usualSet;
  std::vector<std::string> usualArguments = screen.arguments;
  usualArguments.insert(usualArguments.end(), {"--resources", usualSet.path()});
  Pair pair{Road(screen.arguments, ""), Road(usualArguments, "")};

  pair.dense.reachMenu();
  pair.usual.reachMenu();
  pair.expectSameLayoutSharperPicture("MainScreen");
  pair.tapInto("btn_play.png", "MainLevelScreen");
  pair.tapInto("levelBtn_1.png", "AbcLevelScreen");
  pair.tapInto("abcMenu_btn_1.png", "AbcSelection");
  pair.expectSameLayoutSharperPicture("AbcSelection");
  pair.tapInto("capital_1.png", "AbcdCapital");
  const auto strokes = tracing::strokePaths(tracing::Kind::Capital, 1);
  pair.trace(strokes[0], screen.letter);
  pair.expectSameLayoutSharperPicture("A half traced");
  for (size_t i = 1; i < strokes.size(); ++i) pair.trace(strokes[i], screen.letter);
  pair.step(90);
  pair.expectSameLayoutSharperPicture("A's finish");
  EXPECT_EQ(pair.dense.game().quit(), 0);
  EXPECT_EQ(pair.usual.game().quit(), 0);
  EXPECT_EQ(pair.dense.game().errorOutput().find("warning"), std::string::npos)
      << pair.dense.game().errorOutput();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DensePictures,
    ::testing::Values(Screen{"FullHd", {"--size", "1920x1080", "--seed", "1"}, {240, 0, 1080.0 / 768}},
                      Screen{"HiDpi", {"--size", "1024x768", "--content-scale", "2", "--seed", "1"}, {}}),
    [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace

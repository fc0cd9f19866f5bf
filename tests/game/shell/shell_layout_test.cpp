// The shell's screens at common window sizes: every picture they name exists, every button, icon, caption
// and banner lies wholly inside the window, and on the menus no picture overlaps another.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "shell/abc_level_screen.h"
#include "shell/exit_screen.h"
#include "shell/main_level_screen.h"
#include "shell/main_screen.h"
#include "shell/number_level_screen.h"
#include "spelling/test_level_screen.h"
#include "tests/game/support/shell_fixture.h"
#include "toolkit/screen_frame.h"

namespace {

using shell_test::ShellTest;

// The pictures that may reach past the window's edges: backgrounds, the trees' crowns and the title board,
// which hangs from above the top.
const std::vector<std::string> kMayOverflow = {"bg.jpg",       "tree_left.png", "tree_right.png",
                                               "title_bg.png", "title.png",     "char_title.png"};

struct Screen {
  const char* name;
  engine::Scene* (*scene)();
  bool withExitPopUp;
};

const Screen kScreens[] = {
    {"MainScreen", MainScreen::createScene, false},
    {"MainScreen with the exit pop-up", MainScreen::createScene, true},
    {"MainLevelScreen", MainLevelScreen::createScene, false},
    {"AbcLevelScreen", AbcLevelScreen::createScene, false},
    {"NumberLevelScreen", NumberLevelScreen::createScene, false},
};

class ShellLayoutTest : public ShellTest {};

TEST_F(ShellLayoutTest, ButtonsLieInsideTheWindowAndEveryPictureLoads) {
  for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}, {2048, 1536}, {1280, 800}}) {
    engine::test::ensureGlContext(width, height);
    for (const Screen& screen : kScreens) {
      SCOPED_TRACE(std::string(screen.name) + " at " + std::to_string(width) + "x" + std::to_string(height));
      engine::Director::instance().reset();
      start(screen.scene());
      if (screen.withExitPopUp) ShellTest::screen()->addChild(ExitScreen::create(), kPopupTag, kPopupTag);
      // The play button has popped in and settled; the hubs' idle pulses start after 3 s at the earliest.
      runFrames(42);
      for (engine::Sprite* sprite : sprites(ShellTest::screen())) {
        const std::string& file = sprite->textureFile();
        if (file.empty() || std::find(kMayOverflow.begin(), kMayOverflow.end(), file) != kMayOverflow.end())
          continue;
        const engine::Size size = sprite->contentSize();
        const engine::Rect box =
            sprite->nodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
        EXPECT_GT(size.width, 0) << file;
        EXPECT_GE(box.minX(), 0) << file;
        EXPECT_GE(box.minY(), 0) << file;
        EXPECT_LE(box.maxX(), width) << file;
        EXPECT_LE(box.maxY(), height) << file;
      }
      EXPECT_EQ(engine::takeWarnings(), std::vector<std::string>{});
    }
  }
}

engine::Rect boxInWindow(const engine::Sprite& sprite) {
  const engine::Size size = sprite.contentSize();
  return sprite.nodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// The menus between the main menu and the activities: their banners, pictures and captions stand apart at
// every width from 4:3 to 21:9.
const Screen kMenus[] = {
    {"MainLevelScreen", MainLevelScreen::createScene, false},
    {"AbcLevelScreen", AbcLevelScreen::createScene, false},
    {"NumberLevelScreen", NumberLevelScreen::createScene, false},
    {"TestLevelScreen", TestLevelScreen::createScene, false},
};

TEST_F(ShellLayoutTest, NoPictureOfAMenuOverlapsAnother) {
  for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}, {2520, 1080}}) {
    engine::test::ensureGlContext(width, height);
    for (const Screen& screen : kMenus) {
      SCOPED_TRACE(std::string(screen.name) + " at " + std::to_string(width) + "x" + std::to_string(height));
      engine::Director::instance().reset();
      start(screen.scene());
      std::vector<engine::Sprite*> pictures;
      for (engine::Sprite* sprite : sprites(ShellTest::screen())) {
        const engine::Rect box = boxInWindow(*sprite);
        // A background fills the window's height, however wide it is drawn.
        const bool background = box.minY() <= 0 && box.maxY() >= height;
        if (!background) pictures.push_back(sprite);
      }
      for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
          EXPECT_FALSE(overlap(boxInWindow(*pictures[i]), boxInWindow(*pictures[j])))
              << pictures[i]->textureFile() << " overlaps " << pictures[j]->textureFile();
    }
  }
}

}  // namespace

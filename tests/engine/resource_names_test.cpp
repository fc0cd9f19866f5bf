// Names that resource files give for other files: a font's pages and a particle burst's texture are opened
// only inside the resources, and any other name is one warning naming the file and its field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/image.h"
#include "engine/scene/particle_system.h"
#include "tests/engine/picture_folder.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Plants a valid picture just outside a resource folder, then loads fonts and particle
// descriptions that name it by several routes. Each load must still give an object, but without
// the texture and with exactly one warning. The description files keep their names while their
// contents change, so the caches are cleared before each load; otherwise an earlier result could
// answer.
class ResourceNamesTest : public PictureFolderTest {
 protected:
  ResourceNamesTest() : PictureFolderTest("resource_names") {}

  void SetUp() override {
    PictureFolderTest::SetUp();
    // Appended to the folder's own path, which makes it a neighbour of the folder and not a file
    // in it. It is a real picture, so only its place can be the reason for refusing it.
    outside_ = folder_.string() + "_outside.png";
    savePicture(outside_);
    savePicture((folder_ / "inside.png").string());
    // A link inside the resources to the folder above: a name through it leads out without
    // containing any "..".
    fs::create_symlink(folder_.parent_path(), folder_ / "up");
  }
  void TearDown() override {
    fs::remove(outside_);
    BitmapFont::clearCache();
    ParticleSystem::clearCache();
    PictureFolderTest::TearDown();
  }

  static void savePicture(const std::string& path) {
    RefPtr<Image> image(make<Image>());
    image->initWithPixels(4, 4, std::vector<uint8_t>(4 * 4 * 4, 255), true);
    ASSERT_TRUE(image->saveToPng(path));
  }

  // The names a damaged or planted description might give for a picture beside it, all leading out.
  std::vector<std::string> namesLeadingOut() const {
    const std::string file = fs::path(outside_).filename().string();
    // An absolute path, one step up, more steps up than needed (".." at the root stays there), a
    // detour through "sub" that nets one step up, and the link.
    return {outside_, "../" + file, "../../../../../../../../.." + outside_, "sub/../../" + file,
            "up/" + file};
  }

  std::string outside_;
};

TEST_F(ResourceNamesTest, AFontPageOutsideTheResourcesIsNotOpened) {
  const auto write = [this](const std::string& page) {
    std::ofstream(folder_ / "font.fnt") << "common lineHeight=4\npage id=0 file=\"" + page +
                                               "\"\nchar id=65 x=0 y=0 width=4 height=4 xadvance=4\n";
  };
  // The good case first: it shows that this description loads, so a null page below is due to the
  // name.
  write("inside.png");
  RefPtr<BitmapFont> inside(BitmapFont::load("font.fnt"));
  ASSERT_NE(inside.get(), nullptr);
  EXPECT_NE(inside->page(0), nullptr);
  EXPECT_TRUE(takeWarnings().empty());
  for (const std::string& page : namesLeadingOut()) {
    SCOPED_TRACE(page);
    BitmapFont::clearCache();
    write(page);
    RefPtr<BitmapFont> font(BitmapFont::load("font.fnt"));
    ASSERT_NE(font.get(), nullptr);
    EXPECT_EQ(font->page(0), nullptr);
    EXPECT_THAT(takeWarnings(),
                ElementsAre("bitmap font 'font.fnt': the page file '" + page + "' is outside the resources"));
  }
}

TEST_F(ResourceNamesTest, AParticleTextureOutsideTheResourcesIsNotOpened) {
  for (const std::string& texture : namesLeadingOut()) {
    SCOPED_TRACE(texture);
    ParticleSystem::clearCache();
    std::ofstream(folder_ / "burst.plist")
        << "<plist><dict><key>maxParticles</key><integer>4</integer><key>particleLifespan</key><real>1</real>"
           "<key>textureFileName</key><string>" +
               texture + "</string></dict></plist>";
    RefPtr<ParticleSystem> system(ParticleSystem::create("burst.plist"));
    // The burst itself is still created; it just has no texture.
    EXPECT_EQ(system->texture(), nullptr);
    EXPECT_THAT(takeWarnings(), ElementsAre("particle description 'burst.plist': textureFileName '" +
                                            texture + "' is outside the resources"));
  }
}

}  // namespace
}  // namespace engine::test

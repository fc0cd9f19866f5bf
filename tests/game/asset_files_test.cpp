// The generated resources folder against the game's file names: every name is there and every file loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/sdl_audio_backend.h"
#include "engine/render/image.h"
#include "engine/scene/particle_system.h"
#include "game/support/asset_names.h"
#include "support/gl_context.h"
#include "toolkit/picture_density.h"

namespace {

namespace fs = std::filesystem;

// Checks the resources folder from two sides: the names in use must exist in it as regular files,
// and the pictures, sounds and particle descriptions found in it must load through the engine's
// own loaders. The folder is listed afresh by extension for the tests, and names written inside
// plists and the font description are pulled out with regular expressions. Lists are expected not
// to be empty, since a loop over nothing would otherwise pass.
const fs::path kResources = PLUMVALE_RESOURCES;

std::string contentOf(const fs::path& file) {
  // A file that cannot be opened gives an empty string, because the stream iterator then equals
  // the end at once.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The resource files whose names end in one of `extensions`, by full path.
std::vector<fs::path> filesEndingIn(std::initializer_list<const char*> extensions) {
  std::vector<fs::path> files;
  // Subfolders are not entered, so the dense twins stay out of the list. The order is whatever the
  // file system gives.
  for (const fs::directory_entry& entry : fs::directory_iterator(kResources)) {
    for (const char* extension : extensions) {
      // The match is exact, dot and case included: ".png" takes a.png but not a.PNG.
      if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
  }
  return files;
}

// The files that other files name: the particle descriptions' textures and the bitmap font's pages.
std::vector<std::string> namesInsideFiles() {
  std::vector<std::string> names;
  const auto collect = [&](const std::string& text, const std::regex& pattern) {
    // The iterator points into both text and pattern; temporaries passed by the callers live until
    // the call returns, which is long enough.
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
      names.push_back((*match)[1]);
  };
  // The \s* allows a line break between key and value, and the capture stops at the next tag:
  // <string>star.png</string> gives star.png.
  const std::regex texture(R"(<key>textureFileName</key>\s*<string>([^<]*)</string>)");
  for (const fs::path& plist : filesEndingIn({".plist"})) collect(contentOf(plist), texture);
  // The literal needs its re delimiter because the pattern itself contains a bracket followed by a
  // quote, which would end a plain raw string.
  collect(contentOf(kResources / "font.fnt"), std::regex(R"re(page id=\d+ file="([^"]*)")re"));
  return names;
}

TEST(AssetFiles, EveryNameTheGameUsesIsInTheResources) {
  std::vector<std::string> names = assets::gameAssetNames();
  const std::vector<std::string> inside = namesInsideFiles();
  EXPECT_FALSE(inside.empty());
  names.insert(names.end(), inside.begin(), inside.end());
  for (const std::string& name : names) EXPECT_TRUE(fs::is_regular_file(kResources / name)) << name;
}

TEST(AssetFiles, EveryPictureDecodes) {
  const std::vector<fs::path> pictures = filesEndingIn({".png", ".jpg"});
  EXPECT_FALSE(pictures.empty());
  for (const fs::path& picture : pictures) {
    engine::Image image;
    // The sizes are read only once the load has succeeded.
    EXPECT_TRUE(image.initWithFile(picture.string()) && image.width() > 0 && image.height() > 0)
        << picture.filename().string();
  }
}

// A dense twin has exactly twice the pixels of its usual picture (so the same size in points, down to the
// last row), and the dense set holds nothing but twins. Which pictures may go without one is the screens'
// affair (dense_twins_test.cpp).
TEST(AssetFiles, EveryDensePictureIsTwiceTheSizeOfItsUsualTwin) {
  const fs::path dense = kResources / kDensePictureFolder;
  std::set<std::string> usualNames;
  for (const fs::path& picture : filesEndingIn({".png", ".jpg"})) usualNames.insert(picture.filename());
  size_t twins = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(dense)) {
    const std::string name = entry.path().filename();
    // Any entry counts here, even one that is no picture. The test stops at the first stray, as
    // there is no usual size to compare with.
    ASSERT_TRUE(usualNames.contains(name)) << name << " has no usual picture";
    engine::Image usual, twin;
    ASSERT_TRUE(usual.initWithFile((kResources / name).string()));
    // At two pixels a point, a usual picture of 101 x 75 needs a twin of exactly 202 x 150; 201 x
    // 150 fails.
    EXPECT_TRUE(twin.initWithFile(entry.path().string()) &&
                twin.width() == usual.width() * kDensePixelsPerPoint &&
                twin.height() == usual.height() * kDensePixelsPerPoint)
        << name << ": " << twin.width() << " x " << twin.height() << " for " << usual.width() << " x "
        << usual.height();
    ++twins;
  }
  EXPECT_GT(twins, 0u);
}

TEST(AssetFiles, EverySoundDecodesThroughTheAudioBackend) {
  // Drops warnings left by earlier tests, so that the final check sees only those of this one.
  engine::takeWarnings();
  const std::unique_ptr<engine::AudioBackend> backend = engine::makeSdlAudioBackend();
  const std::vector<fs::path> sounds = filesEndingIn({".mp3"});
  EXPECT_FALSE(sounds.empty());
  unsigned handle = 0;
  for (const fs::path& sound : sounds) {
    // Handles count up from 1, and each sound is stopped before the next one starts.
    EXPECT_TRUE(backend->playEffect(++handle, sound.string(), {})) << sound.filename().string();
    backend->stopEffect(handle);
  }
  EXPECT_EQ(engine::takeWarnings(), std::vector<std::string>{});
}

TEST(AssetFiles, EveryParticleDescriptionLoadsWithItsTexture) {
  engine::test::ensureGlContext();
  const std::vector<fs::path> descriptions = filesEndingIn({".plist"});
  EXPECT_FALSE(descriptions.empty());
  for (const fs::path& description : descriptions) {
    // Taken anew for each description, so that a warning is reported under the file that caused
    // it.
    engine::takeWarnings();
    const engine::ParticleSystem* system = engine::ParticleSystem::create(description.string());
    EXPECT_EQ(engine::takeWarnings(), std::vector<std::string>{}) << description.filename().string();
    EXPECT_TRUE(system->texture() != nullptr && system->description().maxParticles > 0)
        << description.filename().string();
  }
}

}  // namespace

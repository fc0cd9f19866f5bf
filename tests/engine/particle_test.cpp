// Particle systems: emission rate and stopping, removal after the last particle, the game's descriptions,
// where particles are drawn, and hostile descriptions that must stay harmless.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/file_utils.h"
#include "engine/render/renderer.h"
#include "engine/scene/particle_system.h"
#include "tests/engine/drawing.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

using Entries = std::vector<std::pair<std::string, std::string>>;

// Packs up to three bytes into 24 bits and writes them as four characters of six bits. A group of
// n bytes fills n + 1 characters and the rest is padding: the single byte 0xFF becomes "/w==".
std::string base64(const std::vector<uint8_t>& bytes) {
  constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t chunk = uint32_t{bytes[i]} << 16;
    if (n > 1) chunk |= uint32_t{bytes[i + 1]} << 8;
    if (n > 2) chunk |= bytes[i + 2];
    for (size_t k = 0; k < 4; ++k) text += k <= n ? kAlphabet[(chunk >> (18 - 6 * k)) & 63] : '=';
  }
  return text;
}

std::vector<uint8_t> gzip(const std::vector<uint8_t>& bytes) {
  z_stream stream{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY);
  // The bound depends on the settings of the stream, so it is asked for after the initialisation.
  // With this much room a single deflate() call with Z_FINISH completes the stream.
  std::vector<uint8_t> out(deflateBound(&stream, bytes.size()));
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  // The buffer was sized for the worst case; this cuts it to the bytes really written.
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// An opaque white PNG, as a description would embed it.
std::vector<uint8_t> whitePng() {
  // The process id keeps test processes running side by side from overwriting or removing each
  // other's file.
  const std::string path = (std::filesystem::path(::testing::TempDir()) /
                            ("plumvale_white_" + std::to_string(::getpid()) + ".png"))
                               .string();
  auto* image = make<Image>();
  // Eight by eight pixels of four bytes, all 255, so alpha is full as well.
  image->initWithPixels(8, 8, std::vector<uint8_t>(8 * 8 * 4, 255), false);
  image->saveToPng(path);
  const std::string bytes = *readFile(path);
  std::filesystem::remove(path);
  return {bytes.begin(), bytes.end()};
}

// Values are inserted as they are, without escaping, so callers pass a complete XML element. That
// also lets a test pass an empty string to get a key without a value.
std::string plist(const Entries& entries) {
  std::string text = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n";
  for (const auto& [key, value] : entries) text += "<key>" + key + "</key>" + value + "\n";
  return text + "</dict></plist>\n";
}

// std::to_string writes six decimals and no exponent: 0.001 becomes 0.001000 and 1e12 is written
// out in full. Anything much below a millionth would turn into zero.
std::string real(double value) {
  return "<real>" + std::to_string(value) + "</real>";
}

// Still white particles of 20 points at the system's origin, 100 of them living 10 s, for ever.
Entries still() {
  return {{"maxParticles", "<integer>100</integer>"},
          {"particleLifespan", real(10)},
          {"duration", real(-1)},
          {"startParticleSize", real(20)},
          {"textureImageData", "<string>" + base64(gzip(whitePng())) + "</string>"}};
}

// Works on its own copy, so calls can be nested to change several keys. An existing key is
// replaced in place and a new one is appended, so a key never appears twice.
Entries with(Entries entries, const std::string& key, const std::string& value) {
  for (auto& entry : entries)
    if (entry.first == key) {
      entry.second = value;
      return entries;
    }
  entries.emplace_back(key, value);
  return entries;
}

ParticleSystem* systemOf(const Entries& entries) {
  return ParticleSystem::createWithDescription(parseParticleDescription(plist(entries)));
}

// Asks for all three channels above the middle, so a white particle counts as lit and a dark
// background does not. The coordinates are cut to whole pixels.
bool isLit(const Image& shot, Vec2 at) {
  const Color4B p = pixelAtGl(shot, static_cast<int>(at.x), static_cast<int>(at.y));
  return p.r > 128 && p.g > 128 && p.b > 128;
}

using ParticleTest = DirectorTest;

// The rate is maxParticles divided by lifespan: 100 over 10 s is 10 a second, so 60 frames of a
// sixtieth of a second give 10 particles. With a duration of 0.5 s only 5 appear, however long it
// runs. No case runs longer than 2 s, well within the lifespan of 10 s, so no particle has died
// when they are counted.
TEST_F(ParticleTest, EmitsMaxParticlesOverLifespanEverySecondForTheDuration) {
  struct Case {
    int maxParticles;
    double lifespan, duration;
    int frames, expected;
  };
  constexpr Case cases[] = {
      {100, 10, -1, 60, 10}, {100, 10, -1, 120, 20}, {100, 10, 0.5, 120, 5}, {600, 10, -1, 1, 1}};
  for (const Case& c : cases) {
    Scene* scene = runEmptyScene();
    ParticleSystem* system = systemOf(
        with(with(with(still(), "maxParticles", real(c.maxParticles)), "particleLifespan", real(c.lifespan)),
             "duration", real(c.duration)));
    EXPECT_FLOAT_EQ(system->emissionRate(), static_cast<float>(c.maxParticles / c.lifespan));
    scene->addChild(system);
    runFrames(c.frames);
    EXPECT_EQ(system->particleCount(), c.expected) << c.maxParticles << " " << c.duration << " " << c.frames;
    // Each case starts from a fresh director, so no earlier scene is still running under the next
    // one.
    Director::instance().reset();
  }
  EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(ParticleTest, StopSystemEndsEmissionAtOnce) {
  Scene* scene = runEmptyScene();
  ParticleSystem* system = systemOf(still());
  scene->addChild(system);
  // Half a second at 10 particles a second.
  runFrames(30);
  ASSERT_EQ(system->particleCount(), 5);
  system->stopSystem();
  EXPECT_FALSE(system->isActive());
  // Another second would add 10 if emission went on. The 5 already there live for 10 s, so they
  // must all remain.
  runFrames(60);
  EXPECT_EQ(system->particleCount(), 5);
}

TEST_F(ParticleTest, RemovesItselfOnlyWhenAskedAndOnlyAfterTheLastParticleDied) {
  // Emission for 0.5 s of particles that live 1 s: the last one dies 1.5 s in.
  struct Case {
    bool autoRemove, stopAtOnce;
    int frames;
    bool stillThere;
  };
  // The last death is due at frame 90, and 84 and 96 frames lie on either side of it with some
  // room for rounding. The third case shows that a finished system stays without the flag. The
  // last one is stopped before it emits anything, so it has nothing to wait for and leaves in its
  // first frame.
  constexpr Case cases[] = {
      {true, false, 84, true}, {true, false, 96, false}, {false, false, 180, true}, {true, true, 1, false}};
  for (const Case& c : cases) {
    Scene* scene = runEmptyScene();
    // Keeps the system alive once the scene has dropped it, so that parent() can still be read
    // below.
    const RefPtr<ParticleSystem> system(
        systemOf(with(with(still(), "duration", real(0.5)), "particleLifespan", real(1))));
    system->setAutoRemoveOnFinish(c.autoRemove);
    if (c.stopAtOnce) system->stopSystem();
    scene->addChild(system.get());
    runFrames(c.frames);
    EXPECT_EQ(system->parent() == scene, c.stillThere) << c.autoRemove << " " << c.frames;
    // Only the 180-frame case gets here; at 84 frames the system is still there because particles
    // are still alive.
    if (c.stillThere && c.frames > 90) {
      EXPECT_EQ(system->particleCount(), 0);
    }
    Director::instance().reset();
  }
}

TEST_F(ParticleTest, TheGamesDescriptionsLoadWithoutWarningAndDrawInOneCall) {
  constexpr const char* kFiles[] = {"mathsBGParticle.plist", "connectPartical.plist", "levelDone.plist",
                                    "mathsPlace.plist", "trainSmak.plist"};
  for (const char* file : kFiles) {
    Scene* scene = runEmptyScene();
    ParticleSystem* system = ParticleSystem::create(file);
    EXPECT_TRUE(takeWarnings().empty()) << file;
    // An assertion, since nothing after it is worth checking for a system that has no texture to
    // draw.
    ASSERT_NE(system->texture(), nullptr) << file;
    const ParticleDescription& d = system->description();
    EXPECT_GT(d.maxParticles, 0) << file;
    EXPECT_FLOAT_EQ(system->emissionRate(), static_cast<float>(d.maxParticles) / d.lifespan) << file;
    system->setPosition(512, 384);
    scene->addChild(system);
    runFrames(20);
    EXPECT_GT(system->particleCount(), 0) << file;
    // A whole frame: the window's own frames are drawn again only in the rectangles that changed, a draw
    // call each.
    const uint64_t before = Renderer::instance().drawCallCount();
    // The screenshot draws the whole scene once, so the counter grows by the draw calls of one
    // frame. With the system alone in the scene, one call means that all its particles share a
    // batch.
    RefPtr<Image> whole(Director::instance().screenshot());
    EXPECT_EQ(Renderer::instance().drawCallCount() - before, 1u) << file;
    Director::instance().reset();
  }
}

TEST_F(ParticleTest, PositionTypeDecidesWhetherParticlesFollowTheSystemOrItsParent) {
  // One still particle is emitted at the system's origin (300, 300); then the system or its parent moves.
  struct Case {
    int positionType;
    bool moveSystem;
    Vec2 lit, dark;
  };
  constexpr Vec2 kEmitted{300, 300}, kSystemMoved{600, 300}, kParentMoved{300, 500};
  // Type 0 leaves the particle where it was emitted, whichever node moves. Type 1 ignores the
  // system's own moves but follows its parent, and type 2 follows both. The lit and dark points
  // swap accordingly.
  constexpr Case cases[] = {
      {0, true, kEmitted, kSystemMoved}, {0, false, kEmitted, kParentMoved},
      {1, true, kEmitted, kSystemMoved}, {1, false, kParentMoved, kEmitted},
      {2, true, kSystemMoved, kEmitted}, {2, false, kParentMoved, kEmitted},
  };
  for (const Case& c : cases) {
    Scene* scene = runEmptyScene();
    Node* parent = Node::create();
    scene->addChild(parent);
    ParticleSystem* system =
        systemOf(with(with(still(), "maxParticles", "<integer>600</integer>"), "positionType",
                      "<integer>" + std::to_string(c.positionType) + "</integer>"));
    system->setPosition(kEmitted);
    parent->addChild(system);
    // 600 particles over 10 s are 60 a second, so a single frame emits exactly one.
    runFrames(1);
    // Stopped before anything moves, or the frame drawn for the picture could emit a second
    // particle at the new place and light the point that must be dark.
    system->stopSystem();
    ASSERT_EQ(system->particleCount(), 1);
    // The parent starts at the origin, so moving it by (0, 200) takes the system from (300, 300)
    // to (300, 500).
    if (c.moveSystem)
      system->setPosition(kSystemMoved);
    else
      parent->setPosition(kParentMoved - kEmitted);
    RefPtr<Image> shot(drawFrameAndShoot());
    EXPECT_TRUE(isLit(*shot, c.lit)) << c.positionType << " " << c.moveSystem;
    EXPECT_FALSE(isLit(*shot, c.dark)) << c.positionType << " " << c.moveSystem;
    // The particle is 20 points wide, no more.
    EXPECT_FALSE(isLit(*shot, c.lit + Vec2{12, 0})) << c.positionType << " " << c.moveSystem;
    Director::instance().reset();
  }
  EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(ParticleTest, ParticlesMoveAsTheirEmitterModeSays) {
  // One particle emitted at (300, 300) in the first frame, seen a second later.
  struct Case {
    const char* name;
    Entries entries;
    Vec2 after;
  };
  // Speed 60 covers 60 points in a second. Gravity of -120 adds 2 points a second to the fall in
  // each frame; if that happens before each of 60 moves, the sum is 61 points, hence 239, where
  // the smooth formula gives 60. Both lie inside the 20-point particle. With equal radii the last
  // particle stays 100 points out and ends straight above the emitter.
  const Case cases[] = {
      {"speed to the right", {{"speed", real(60)}, {"angle", real(0)}}, {360, 300}},
      {"gravity down", {{"gravityy", real(-120)}}, {300, 239}},
      {"a quarter turn at radius 100",
       {{"emitterType", "<integer>1</integer>"},
        {"maxRadius", real(100)},
        {"minRadius", real(100)},
        {"rotatePerSecond", real(90)}},
       {300, 400}},
  };
  for (const Case& c : cases) {
    Scene* scene = runEmptyScene();
    Entries entries = with(still(), "maxParticles", "<integer>600</integer>");
    // The case's own keys are laid over the common description one by one.
    for (const auto& [key, value] : c.entries) entries = with(entries, key, value);
    ParticleSystem* system = systemOf(entries);
    system->setPosition(300, 300);
    scene->addChild(system);
    runFrames(1);
    // Leaves the single particle from the first frame; a newer one would still be near the emitter
    // and light the point checked as dark.
    system->stopSystem();
    runFrames(59);
    RefPtr<Image> shot(drawFrameAndShoot());
    EXPECT_TRUE(isLit(*shot, c.after)) << c.name;
    // Each expected place is about 60 points or more from the emitter, so a particle that never
    // moved would fail here.
    EXPECT_FALSE(isLit(*shot, {300, 300})) << c.name;
    Director::instance().reset();
  }
  EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(ParticleTest, EmbeddedTexturesDecodePlainGzipOrZlib) {
  const std::vector<uint8_t> png = whitePng();
  std::vector<uint8_t> zlib(compressBound(png.size()));
  // Holds the room available before compress() and the length written after it.
  uLongf zlibSize = zlib.size();
  compress(zlib.data(), &zlibSize, png.data(), png.size());
  zlib.resize(zlibSize);
  // The description does not say which form the data has, so the loader must tell the three apart
  // by the bytes themselves.
  for (const auto& encoded : {png, gzip(png), zlib}) {
    ParticleSystem* system =
        systemOf(with(still(), "textureImageData", "<string>" + base64(encoded) + "</string>"));
    ASSERT_NE(system->texture(), nullptr);
    EXPECT_EQ(system->texture()->pixelWidth(), 8);
  }
  EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(ParticleTest, HostileDescriptionsWarnOnceAndStayWithinBounds) {
  std::vector<uint8_t> hugePng = whitePng();
  // Bytes 16 to 19 of a PNG hold the width with the highest byte first, so this turns 8 into
  // 0x7f000008.
  hugePng[16] = 0x7f;  // IHDR width: about two thousand million pixels
  struct Case {
    const char* name;
    std::string xml;
    int mostParticles;
    const char* problems;  // what the one warning says is wrong
  };
  // Where emission still works, the limit is 10: one second at 10 particles a second. The absurd
  // count would emit far more than that, so there only the overall cap holds. The gzip bomb is 16
  // MiB of zeros, small when packed but four times the 4 MiB named in its warning. The truncated
  // text ends at 120 characters, inside the closing tag of the second key.
  const Case cases[] = {
      {"absurd count",
       plist(with(with(still(), "maxParticles", real(1e12)), "particleLifespan", real(0.001))), kMaxParticles,
       "maxParticles 1e+12 clamped to 2000"},
      {"negative count", plist(with(still(), "maxParticles", "<integer>-5</integer>")), 0,
       "maxParticles -5 clamped to 0"},
      {"not numbers",
       plist(with(with(still(), "particleLifespan", "<real>nan</real>"), "speed", "<real>inf</real>")), 0,
       "particleLifespan is not a number; speed is not a number"},
      {"wrong types",
       plist(with(with(still(), "maxParticles", "<string>many</string>"), "textureImageData",
                  "<integer>3</integer>")),
       0, "maxParticles is not a number; textureImageData is not a string; no texture"},
      {"huge values",
       plist(with(with(with(still(), "startParticleSize", real(1e30)), "speed", real(-1e30)), "gravityy",
                  real(1e38))),
       10,
       "startParticleSize 1e+30 clamped to 2048; speed -1e+30 clamped to -1e+05; gravityy 1e+38 clamped to "
       "1e+05"},
      {"unknown key", plist(with(still(), "bogusKey", "<dict><key>a</key></dict>")), 10,
       "unknown key bogusKey"},
      {"broken base64", plist(with(still(), "textureImageData", "<string>iVBOR@@@!!</string>")), 10,
       "textureImageData is not base64; no texture"},
      {"gzip bomb",
       plist(with(still(), "textureImageData",
                  "<string>" + base64(gzip(std::vector<uint8_t>(16 << 20))) + "</string>")),
       10, "textureImageData does not inflate (broken, or larger than 4 MiB); no texture"},
      {"absurd picture size",
       plist(with(still(), "textureImageData", "<string>" + base64(hugePng) + "</string>")), 10,
       "textureImageData is not a PNG of at most 2048 pixels a side; no texture"},
      {"key without value", plist(with(still(), "angle", "")), 10, "key angle has no value"},
      {"truncated", plist(still()).substr(0, 120), 0, "not XML: Start-end tags mismatch"},
      {"not a property list", "<html><body>particles</body></html>", 0, "not a property list"},
      {"empty", "", 0, "not XML: No document element found"},
  };
  for (const Case& c : cases) {
    Scene* scene = runEmptyScene();
    ParticleSystem* system = ParticleSystem::createWithDescription(parseParticleDescription(c.xml));
    scene->addChild(system);
    runFrames(60);
    // The frame is drawn as well, so extreme sizes and positions pass through the renderer and not
    // just through the parser.
    drawFrameAndShoot();
    // Exactly one warning for each description: several problems are joined by semicolons in the
    // order shown, not reported one at a time.
    EXPECT_THAT(takeWarnings(),
                ElementsAre(std::string("particle description '(description)': ") + c.problems))
        << c.name;
    EXPECT_LE(system->particleCount(), c.mostParticles) << c.name;
    // These are the values after parsing, so they show what the system really works with.
    const ParticleDescription& d = system->description();
    EXPECT_LE(d.maxParticles, kMaxParticles) << c.name;
    for (const float value : {d.startSize, d.speed, d.gravity.y, d.lifespan})
      EXPECT_TRUE(std::isfinite(value)) << c.name;
    EXPECT_LE(d.startSize, 2048) << c.name;
    EXPECT_LE(d.texturePng.size(), kMaxTextureBytes) << c.name;
    Director::instance().reset();
  }
}

TEST_F(ParticleTest, AMissingDescriptionWarnsOnceAndEmitsNothing) {
  Scene* scene = runEmptyScene();
  // The system removes itself from the scene during the frames below, and this reference keeps it
  // readable afterwards.
  const RefPtr<ParticleSystem> system(ParticleSystem::create("no_such_particles.plist"));
  system->setAutoRemoveOnFinish(true);
  scene->addChild(system.get());
  runFrames(2);
  EXPECT_THAT(takeWarnings(), ElementsAre("particle description 'no_such_particles.plist': cannot be read"));
  EXPECT_EQ(system->particleCount(), 0);
  // Nothing will ever be emitted, so a self-removing system is gone at once.
  EXPECT_EQ(system->parent(), nullptr);

  // A screen makes a burst from the same file at every tap: the file is told about once, not every time.
  for (int burst = 0; burst < 3; ++burst) scene->addChild(ParticleSystem::create("no_such_particles.plist"));
  runFrames(2);
  // The warning was already given for the first system above, so none of the three bursts may
  // repeat it.
  EXPECT_THAT(takeWarnings(), ElementsAre());
  // Forgets the failed read as well, so the next create() tries the file again and warns once
  // more.
  ParticleSystem::clearCache();
  RefPtr<ParticleSystem> afresh(ParticleSystem::create("no_such_particles.plist"));
  EXPECT_EQ(takeWarnings().size(), 1u) << "a cleared cache reads the file again";
}

}  // namespace
}  // namespace engine::test

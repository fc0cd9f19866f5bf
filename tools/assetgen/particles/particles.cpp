// The particle descriptions (bubbles behind menus, star bursts, confetti, train smoke) and their textures.
//
// Each description is an XML property list in the common particle-designer layout, with its texture as a PNG
// beside it (textureFileName). Keys written: angle, angleVariance, blendFuncSource, blendFuncDestination,
// configName, duration, emissionRate, emitterType, finishColor{Red,Green,Blue,Alpha} and
// finishColorVariance{...}, finishParticleSize, finishParticleSizeVariance, gravityx, gravityy, maxParticles,
// maxRadius, maxRadiusVariance, minRadius, minRadiusVariance, particleLifespan, particleLifespanVariance,
// positionType, radialAccelVariance, radialAcceleration, rotatePerSecond, rotatePerSecondVariance,
// rotationEnd, rotationEndVariance, rotationIsDir, rotationStart, rotationStartVariance, sourcePositionx,
// sourcePositiony, sourcePositionVariancex, sourcePositionVariancey, speed, speedVariance,
// startColor{...}, startColorVariance{...}, startParticleSize, startParticleSizeVariance,
// tangentialAccelVariance, tangentialAcceleration, textureFileName.
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>
#include <variant>

#include "art/canvas.h"
#include "generator.h"
#include "toolkit/asset_files.h"

namespace assetgen::particles {

namespace {

// GL blend factors, as the format stores them.
constexpr int kSrcAlpha = 0x0302;
constexpr int kOne = 1;
constexpr int kOneMinusSrcAlpha = 0x0303;

struct Colour {
  double r = 1, g = 1, b = 1, a = 1;
};

// Units are design points of the 1024 x 768 canvas, seconds and degrees (angle 90 = straight up).
struct Emitter {
  const char* file;
  const char* texture;
  int maxParticles;
  double duration;  // -1: emits for ever
  double lifespan, lifespanVariance;
  double angle, angleVariance;
  double speed, speedVariance;
  double gravityX, gravityY;
  double radialAccel, tangentialAccel;
  double spreadX, spreadY;  // source position variance
  double startSize, startSizeVariance, finishSize, finishSizeVariance;
  double rotationStart, rotationStartVariance, rotationEnd, rotationEndVariance;
  Colour start, startVariance, finish, finishVariance;
  bool glow;  // additive blending, for light-like stars
};

constexpr Colour kNone{0, 0, 0, 0};

const Emitter kEmitters[] = {
    // Soap bubbles rising slowly over the whole screen, growing and fading; pale rainbow tints.
    {.file = asset::kMathsBGParticle,
     .texture = "particle_bubble.png",
     .maxParticles = 36,
     .duration = -1,
     .lifespan = 9,
     .lifespanVariance = 3,
     .angle = 90,
     .angleVariance = 25,
     .speed = 22,
     .speedVariance = 10,
     .gravityX = 0,
     .gravityY = 3,
     .radialAccel = 0,
     .tangentialAccel = 0,
     .spreadX = 512,
     .spreadY = 384,
     .startSize = 14,
     .startSizeVariance = 8,
     .finishSize = 64,
     .finishSizeVariance = 24,
     .rotationStart = 0,
     .rotationStartVariance = 0,
     .rotationEnd = 0,
     .rotationEndVariance = 0,
     .start = {0.8, 0.85, 1.0, 0.55},
     .startVariance = {0.2, 0.15, 0.0, 0.1},
     .finish = {0.9, 0.9, 1.0, 0.0},
     .finishVariance = kNone,
     .glow = false},
    // A quick ring of golden stars flung out from a touched button or a made match.
    {.file = asset::kConnectPartical,
     .texture = "particle_star.png",
     .maxParticles = 120,
     .duration = 0.25,
     .lifespan = 0.8,
     .lifespanVariance = 0.2,
     .angle = 90,
     .angleVariance = 180,
     .speed = 260,
     .speedVariance = 80,
     .gravityX = 0,
     .gravityY = -150,
     .radialAccel = -120,
     .tangentialAccel = 0,
     .spreadX = 6,
     .spreadY = 6,
     .startSize = 40,
     .startSizeVariance = 12,
     .finishSize = 10,
     .finishSizeVariance = 4,
     .rotationStart = 0,
     .rotationStartVariance = 180,
     .rotationEnd = 360,
     .rotationEndVariance = 180,
     .start = {1.0, 0.85, 0.25, 1.0},
     .startVariance = {0.0, 0.15, 0.25, 0.0},
     .finish = {1.0, 0.55, 0.2, 0.0},
     .finishVariance = kNone,
     .glow = true},
    // Confetti shot up along the middle of the screen, tumbling as it rains down over everything.
    {.file = asset::kLevelDone,
     .texture = "particle_confetti.png",
     .maxParticles = 320,
     .duration = 1.5,
     .lifespan = 3.2,
     .lifespanVariance = 0.6,
     .angle = 90,
     .angleVariance = 35,
     .speed = 560,
     .speedVariance = 160,
     .gravityX = 0,
     .gravityY = -420,
     .radialAccel = 0,
     .tangentialAccel = 0,
     .spreadX = 512,
     .spreadY = 30,
     .startSize = 22,
     .startSizeVariance = 6,
     .finishSize = 18,
     .finishSizeVariance = 6,
     .rotationStart = 0,
     .rotationStartVariance = 180,
     .rotationEnd = 720,
     .rotationEndVariance = 360,
     .start = {0.6, 0.6, 0.6, 1.0},
     .startVariance = {0.4, 0.4, 0.4, 0.0},
     .finish = {0.6, 0.6, 0.6, 0.8},
     .finishVariance = {0.4, 0.4, 0.4, 0.0},
     .glow = false},
    // A small puff of sparkles where a card lands on its wagon.
    {.file = asset::kMathsPlace,
     .texture = "particle_star.png",
     .maxParticles = 150,
     .duration = 0.15,
     .lifespan = 0.55,
     .lifespanVariance = 0.15,
     .angle = 90,
     .angleVariance = 180,
     .speed = 150,
     .speedVariance = 50,
     .gravityX = 0,
     .gravityY = 0,
     .radialAccel = -60,
     .tangentialAccel = 40,
     .spreadX = 40,
     .spreadY = 12,
     .startSize = 28,
     .startSizeVariance = 8,
     .finishSize = 6,
     .finishSizeVariance = 2,
     .rotationStart = 0,
     .rotationStartVariance = 180,
     .rotationEnd = 180,
     .rotationEndVariance = 90,
     .start = {1.0, 1.0, 0.7, 1.0},
     .startVariance = {0.0, 0.0, 0.3, 0.0},
     .finish = {1.0, 0.8, 0.4, 0.0},
     .finishVariance = kNone,
     .glow = true},
    // Steam from the chimney: puffs that rise, swell, drift back and fade.
    {.file = asset::kTrainSmak,
     .texture = "particle_smoke.png",
     .maxParticles = 30,
     .duration = -1,
     .lifespan = 1.6,
     .lifespanVariance = 0.3,
     .angle = 95,
     .angleVariance = 10,
     .speed = 80,
     .speedVariance = 15,
     .gravityX = 45,
     .gravityY = 15,
     .radialAccel = 0,
     .tangentialAccel = 0,
     .spreadX = 6,
     .spreadY = 2,
     .startSize = 30,
     .startSizeVariance = 8,
     .finishSize = 95,
     .finishSizeVariance = 20,
     .rotationStart = 0,
     .rotationStartVariance = 180,
     .rotationEnd = 90,
     .rotationEndVariance = 60,
     .start = {0.97, 0.97, 1.0, 0.85},
     .startVariance = {0.03, 0.03, 0.0, 0.1},
     .finish = {0.85, 0.85, 0.9, 0.0},
     .finishVariance = kNone,
     .glow = false},
};

using Value = std::variant<int, double, std::string>;

void addColour(std::map<std::string, Value>& keys, const std::string& name, const Colour& c) {
  keys[name + "Red"] = c.r;
  keys[name + "Green"] = c.g;
  keys[name + "Blue"] = c.b;
  keys[name + "Alpha"] = c.a;
}

std::map<std::string, Value> describe(const Emitter& e) {
  std::map<std::string, Value> keys{
      {"configName", std::string(e.file).substr(0, std::string(e.file).find('.'))},
      {"textureFileName", std::string(e.texture)},
      {"emitterType", 0},   // gravity mode; the radius keys below are its unused twin
      {"positionType", 0},  // free: particles stay where they were emitted when the emitter moves
      {"maxParticles", e.maxParticles},
      // Loaders derive the rate as maxParticles / particleLifespan; written out for those that read it.
      {"emissionRate", e.maxParticles / e.lifespan},
      {"duration", e.duration},
      {"particleLifespan", e.lifespan},
      {"particleLifespanVariance", e.lifespanVariance},
      {"angle", e.angle},
      {"angleVariance", e.angleVariance},
      {"speed", e.speed},
      {"speedVariance", e.speedVariance},
      {"gravityx", e.gravityX},
      {"gravityy", e.gravityY},
      {"radialAcceleration", e.radialAccel},
      {"radialAccelVariance", 0.0},
      {"tangentialAcceleration", e.tangentialAccel},
      {"tangentialAccelVariance", 0.0},
      {"sourcePositionx", 0.0},
      {"sourcePositiony", 0.0},
      {"sourcePositionVariancex", e.spreadX},
      {"sourcePositionVariancey", e.spreadY},
      {"startParticleSize", e.startSize},
      {"startParticleSizeVariance", e.startSizeVariance},
      {"finishParticleSize", e.finishSize},
      {"finishParticleSizeVariance", e.finishSizeVariance},
      {"rotationStart", e.rotationStart},
      {"rotationStartVariance", e.rotationStartVariance},
      {"rotationEnd", e.rotationEnd},
      {"rotationEndVariance", e.rotationEndVariance},
      {"rotationIsDir", 0},
      {"maxRadius", 0.0},
      {"maxRadiusVariance", 0.0},
      {"minRadius", 0.0},
      {"minRadiusVariance", 0.0},
      {"rotatePerSecond", 0.0},
      {"rotatePerSecondVariance", 0.0},
      {"blendFuncSource", kSrcAlpha},
      {"blendFuncDestination", e.glow ? kOne : kOneMinusSrcAlpha},
  };
  addColour(keys, "startColor", e.start);
  addColour(keys, "startColorVariance", e.startVariance);
  addColour(keys, "finishColor", e.finish);
  addColour(keys, "finishColorVariance", e.finishVariance);
  return keys;
}

void writePlist(const Emitter& emitter, const std::filesystem::path& file) {
  std::ofstream out(file);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n";
  for (const auto& [key, value] : describe(emitter)) {
    out << "\t<key>" << key << "</key>\n";
    if (const int* i = std::get_if<int>(&value)) out << "\t<integer>" << *i << "</integer>\n";
    if (const double* d = std::get_if<double>(&value)) out << "\t<real>" << *d << "</real>\n";
    if (const std::string* s = std::get_if<std::string>(&value)) out << "\t<string>" << *s << "</string>\n";
  }
  out << "</dict>\n</plist>\n";
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Textures are white so that each description's colours tint them.
constexpr art::Rgba kWhite = art::palette::white;

void bubble(const std::filesystem::path& file) {
  art::Canvas c(64, 64);
  c.circle(32, 32, 29);
  c.fillRadial(32, 32, 0, 29,
               {{0.0, art::hex(0xffffff, 0.05)},
                {0.75, art::hex(0xffffff, 0.25)},
                {0.93, art::hex(0xffffff, 0.9)},
                {1.0, art::hex(0xffffff, 0.0)}});
  c.ellipse(22, 21, 7, 4.5);
  c.fill(art::hex(0xffffff, 0.85));
  c.savePng(file);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
  for (int i = 0; i < 10; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double x = cx + radius * std::cos(angle), y = cy + radius * std::sin(angle);
    i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void star(const std::filesystem::path& file) {
  art::Canvas c(64, 64);
  auto shape = [&c] { starPath(c.cr(), 32, 33, 26, 11); };
  c.dropShadow(shape, 0, 0, 8, art::hex(0xffffff, 0.7));
  cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_ROUND);
  shape();
  c.fillPreserve(kWhite);
  c.outline(kWhite, 3);
  c.savePng(file);
}

void confetti(const std::filesystem::path& file) {
  art::Canvas c(32, 20);
  c.roundedRect(2, 2, 28, 16, 3);
  c.fill(kWhite);
  c.savePng(file);
}

void smoke(const std::filesystem::path& file) {
  art::Canvas c(64, 64);
  constexpr double kPuffs[][3] = {{32, 36, 20}, {22, 30, 14}, {42, 28, 15}, {32, 22, 13}};
  for (const auto& [x, y, r] : kPuffs) {
    c.circle(x, y, r + 8);
    c.fillRadial(
        x, y, 0, r + 8,
        {{0.0, art::hex(0xffffff, 0.55)}, {0.6, art::hex(0xffffff, 0.35)}, {1.0, art::hex(0xffffff, 0.0)}});
  }
  c.savePng(file);
}

void writeTextures(const std::filesystem::path& dir) {
  bubble(dir / "particle_bubble.png");
  star(dir / "particle_star.png");
  confetti(dir / "particle_confetti.png");
  smoke(dir / "particle_smoke.png");
}

void writeDescriptions(const std::filesystem::path& dir) {
  for (const Emitter& emitter : kEmitters) writePlist(emitter, dir / emitter.file);
}

const Registration kTextures{"particle textures", writeTextures};
const Registration kDescriptions{"particle descriptions", writeDescriptions, Output::Files};

}  // namespace

}  // namespace assetgen::particles

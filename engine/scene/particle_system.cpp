// Particle systems: emission, the gravity and radius simulations, and one batch of quads a frame.
#include "engine/scene/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <utility>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {

// Designer files with embedded pictures are a few hundred kilobytes; anything far larger is not one.
constexpr size_t kMaxDescriptionBytes = 16 << 20;
// Rounding in the summed frame times must not cost a particle that is due.
constexpr double kDueSlack = 1e-9;

float radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180;
}

Color4F clamped(Color4F c) {
  return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
          std::clamp(c.a, 0.0f, 1.0f)};
}

// Needs a life above zero; emit drops other particles before calling it.
Color4F perSecond(const Color4F& from, const Color4F& to, float life) {
  return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life, (to.a - from.a) / life};
}

// A description file as read, and whether its problems have been told.
struct ReadDescription {
  ParticleDescription description;
  // Kept apart from the description, since the warning also covers texture problems that are found
  // only later, in setUp.
  bool told = false;
};

// Shared by all systems and made on first use. It holds descriptions as parsed; each system works
// on its own copy.
std::unordered_map<std::string, ReadDescription>& readDescriptions() {
  static std::unordered_map<std::string, ReadDescription> read;
  return read;
}

// An unreadable file gives an empty description with one problem. It is cached like any other, so
// the file is not tried again until clearCache.
ParticleDescription readDescription(const std::string& file) {
  std::string fault;
  const std::optional<std::string> text = readFile(file, kMaxDescriptionBytes, &fault);
  if (text) return parseParticleDescription(*text);
  ParticleDescription nothing;
  nothing.problems.emplace_back(fault.empty() ? "cannot be read" : fault);
  return nothing;
}

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5, so 128. The clamp keeps the cast in range.
uint8_t byte(float unit) {
  return static_cast<uint8_t>(std::clamp(unit, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

// The default description has no particles, so the system starts inactive and nothing is warned
// about.
bool ParticleSystem::init() {
  setUp({}, "");
  return true;
}

bool ParticleSystem::init(const std::string& file) {
  // A screen makes its bursts from the same few files again and again: each is read once, and what is
  // wrong with it told once.
  auto [read, first] = readDescriptions().try_emplace(file);
  if (first) read->second.description = readDescription(file);
  // The folder keeps its slash, so that a texture name can be appended as it is:
  // "effects/fire.plist" gives "effects/", and a name without a slash gives an empty folder.
  const size_t slash = file.rfind('/');
  setUp(read->second.description, slash == std::string::npos ? "" : file.substr(0, slash + 1));
  // Looks at the system's own copy, to which loadTexture may have added problems. The flag is
  // exchanged only when there are some, so a clean first load does not use up the one warning.
  if (!description_.problems.empty() && !std::exchange(read->second.told, true))
    warn(describeProblems(file, description_.problems));
  return true;
}

// Nothing is cached here, so each call with a faulty description warns again.
bool ParticleSystem::init(const ParticleDescription& description) {
  setUp(description, "");
  if (!description_.problems.empty()) warn(describeProblems("(description)", description_.problems));
  return true;
}

// The next init from a file reads it afresh and may warn again; systems already set up keep their
// copies.
void ParticleSystem::clearCache() {
  readDescriptions().clear();
}

void ParticleSystem::setUp(ParticleDescription description, const std::string& folder) {
  // Has to come first: loadTexture and the emission rate below both read description_.
  description_ = std::move(description);
  random_.seed(Random::instance().bits());
  // Without a GL context there is no program and no texture: the system then simulates but draws nothing.
  if (GLProgram* standard = GLProgram::standard()) state_ = ProgramState::create(standard);
  if (state_ && description_.maxParticles > 0) loadTexture(folder);
  // A system that can never emit has finished emitting: one that removes itself goes at once.
  active_ = description_.emissionRate() > 0;
  blend_ = description_.blend;
  // draw multiplies the colours by alpha itself, so a SourceAlpha factor would apply it a second
  // time and darken the edges. description_.blend keeps the file's value.
  if (blend_.source == BlendFactor::SourceAlpha) blend_.source = BlendFactor::One;
  // update emits only while there are fewer than maxParticles, so emission needs no reallocation.
  particles_.reserve(static_cast<size_t>(description_.maxParticles));
}

// Tries the file beside the description, then the same name from the root of the resources, and
// last the embedded picture. What goes wrong is added to this system's problems, for init to
// report.
void ParticleSystem::loadTexture(const std::string& folder) {
  const std::string& file = description_.textureFile;
  bool outside = false;
  if (!file.empty()) {
    for (const auto& [base, name] : {std::pair{folder, file}, std::pair{std::string(), file}}) {
      if (!staysInsideResources(base, name)) {
        outside = true;
        continue;
      }
      if (!isFile(base + name)) continue;
      // The first file that exists ends the search, even when an embedded picture is there too.
      texture_ = TextureCache::instance().addImage(base + name);
      return;
    }
  }
  // Reported even if the embedded picture then serves; a name that leaves the resources from the
  // folder but is found from the root has already returned above.
  if (outside) description_.problems.push_back("textureFileName '" + file + "' is outside the resources");
  if (description_.texturePng.empty()) {
    if (!file.empty() && !outside) description_.problems.push_back("texture '" + file + "' not found");
    return;
  }
  RefPtr<Image> image(make<Image>());
  // Parsing checked only the PNG's header, so decoding can still fail here.
  if (image->initWithEncodedData(description_.texturePng.data(), description_.texturePng.size()))
    texture_ = Texture::createWithImage(image.get());
  else
    description_.problems.emplace_back("textureImageData does not decode");
}

// Ends emission only; living particles run on in update until their time is up.
void ParticleSystem::stopSystem() {
  active_ = false;
  backlog_ = 0;
}

// Restarts the emission clock and keeps the particles that are still alive.
void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  backlog_ = 0;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

// A value of 10 with a variance of 2 falls between 8 and 12.
float ParticleSystem::vary(float value, float variance) {
  return value + variance * std::uniform_real_distribution<float>(-1, 1)(random_);
}

// The components vary independently and are clamped afterwards, so a start of 1 with a variance of
// 0.5 gives 1 about half the time.
Color4F ParticleSystem::vary(const Color4F& value, const Color4F& variance) {
  return clamped({vary(value.r, variance.r), vary(value.g, variance.g), vary(value.b, variance.b),
                  vary(value.a, variance.a)});
}

void ParticleSystem::emit(Vec2 origin) {
  const ParticleDescription& d = description_;
  Particle p{};
  p.life = vary(d.lifespan, d.lifespanVariance);
  // Must precede the divisions by p.life below. Written as a negation so that a NaN is dropped
  // too. The caller still counts the particle as emitted.
  if (!(p.life > 0)) return;
  p.centre =
      d.sourcePosition + Vec2{vary(0, d.sourcePositionVariance.x), vary(0, d.sourcePositionVariance.y)};
  p.position = p.centre;
  // Where the system stood at this moment, for draw to work out how far it has moved since.
  p.origin = origin;

  p.color = vary(d.startColor, d.startColorVariance);
  // The rate that reaches the finish colour just as life runs out: alpha from 1 to 0 over 2
  // seconds is -0.5 a second.
  p.colorDelta = perSecond(p.color, vary(d.finishColor, d.finishColorVariance), p.life);
  p.size = std::max(0.0f, vary(d.startSize, d.startSizeVariance));
  // A negative finish size takes the start size already varied, so the particle keeps its size.
  const float finishSize =
      d.finishSize < 0 ? p.size : std::max(0.0f, vary(d.finishSize, d.finishSizeVariance));
  p.sizeDelta = (finishSize - p.size) / p.life;
  p.rotation = vary(d.rotationStart, d.rotationStartVariance);
  p.rotationDelta = (vary(d.rotationEnd, d.rotationEndVariance) - p.rotation) / p.life;

  const float direction = radians(vary(d.angle, d.angleVariance));
  if (d.mode == EmitterMode::Gravity) {
    p.velocity = Vec2{std::cos(direction), std::sin(direction)} * vary(d.speed, d.speedVariance);
    p.radialAcceleration = vary(d.radialAcceleration, d.radialAccelerationVariance);
    p.tangentialAcceleration = vary(d.tangentialAcceleration, d.tangentialAccelerationVariance);
  } else {
    p.angle = direction;
    p.radius = vary(d.maxRadius, d.maxRadiusVariance);
    p.radiusDelta = (vary(d.minRadius, d.minRadiusVariance) - p.radius) / p.life;
    // Holds radians a second despite its name, as advance adds it to an angle in radians.
    p.degreesPerSecond = radians(vary(d.rotatePerSecond, d.rotatePerSecondVariance));
    // Set here because a new particle is drawn before its first advance and would otherwise appear
    // at the centre.
    p.position = p.centre + Vec2{std::cos(p.angle), std::sin(p.angle)} * p.radius;
  }
  particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
  if (description_.mode == EmitterMode::Gravity) {
    // Radial pushes away from the system's origin, tangential turns a quarter from it.
    const float distance = p.position.length();
    // A particle exactly at the origin has no direction; it gets neither push instead of a
    // division by zero.
    const Vec2 outwards = distance > 0 ? p.position / distance : Vec2{};
    const Vec2 radial = outwards * p.radialAcceleration;
    const Vec2 tangential = Vec2{-outwards.y, outwards.x} * p.tangentialAcceleration;
    // Velocity changes first and the position then uses the new one, so swapping the two lines
    // would alter every path.
    p.velocity += (radial + tangential + description_.gravity) * dt;
    p.position += p.velocity * dt;
  } else {
    p.angle += p.degreesPerSecond * dt;
    p.radius += p.radiusDelta * dt;
    p.position = p.centre + Vec2{std::cos(p.angle), std::sin(p.angle)} * p.radius;
  }
  // May drift slightly outside 0..1; draw clamps when it makes bytes.
  p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
             p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt};
  p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
  p.rotation += p.rotationDelta * dt;
}

void ParticleSystem::update(float dt) {
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.life -= dt;
    if (p.life > 0) {
      advance(p, dt);
      ++i;
    } else {
      // The last particle fills the gap, and i stays put so that it gets its own turn. This is
      // quick but does not keep the order of particles.
      p = particles_.back();
      particles_.pop_back();
    }
  }

  if (active_) {
    const float duration = description_.duration;
    // The last frame of a timed emission only emits for the part of it that lies inside the duration.
    const double emitting = duration < 0 ? dt : std::clamp(duration - elapsed_, 0.0, static_cast<double>(dt));
    // Fractions carry over between frames: 100 particles living 2 seconds make 50 a second, or
    // about 0.83 in a sixtieth, so some frames emit none.
    backlog_ += emitting * description_.emissionRate();
    const auto limit = static_cast<size_t>(description_.maxParticles);
    // Stays zero for Grouped, which needs no reference point.
    Vec2 origin;
    if (description_.positionType == PositionType::Free) origin = convertToWorldSpace({0, 0});
    if (description_.positionType == PositionType::Relative) origin = position();
    for (; backlog_ >= 1 - kDueSlack && particles_.size() < limit; backlog_ -= 1) emit(origin);
    // A full system does not save up particles to burst out later.
    backlog_ = std::min(backlog_, 1.0);
    // Added after emitting, since the clamp above needs the time before this frame. A duration of
    // 0 therefore emits nothing and stops at once.
    elapsed_ += dt;
    if (duration >= 0 && elapsed_ >= duration) stopSystem();
  }

  // Tested after emission, so that particles born in the last frame still live out their time.
  if (autoRemoveOnFinish_ && !active_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& transform) {
  if (!texture_ || !state_ || particles_.empty()) return;
  // Where the particles' reference has moved to since each was emitted, in world points.
  const PositionType type = description_.positionType;
  const Vec2 worldOrigin = transform.apply(Vec2{0, 0});
  // Undoing the node's own transform leaves the parent's, in which Relative origins were recorded.
  const AffineTransform parentToWorld = transform * nodeToParentTransform().inverse();
  const Vec2 parentOrigin = parentToWorld.apply(position());
  const auto shift = [&](const Particle& p) -> Vec2 {
    // Cancels the system's movement: emitted at x 100 and drawn with the system at 130, the
    // particle is shifted by -30.
    if (type == PositionType::Free) return p.origin - worldOrigin;
    if (type == PositionType::Relative) return parentToWorld.apply(p.origin) - parentOrigin;
    return {};
  };

  const Color3B tint = color();
  const float opacity = static_cast<float>(this->opacity()) / 255;
  // Pictures hold their top row first, render targets their bottom row.
  const float bottom = texture_->isBottomUp() ? 0.0f : 1.0f, top = 1 - bottom;
  for (const Particle& p : particles_) {
    const float alpha = std::clamp(p.color.a, 0.0f, 1.0f) * opacity;
    // Colours are premultiplied by alpha, to go with the One that setUp puts in place of
    // SourceAlpha.
    const Color4B colour{byte(p.color.r * alpha * tint.r / 255), byte(p.color.g * alpha * tint.g / 255),
                         byte(p.color.b * alpha * tint.b / 255), byte(alpha)};
    const float half = p.size / 2;
    // Negated so that positive rotations turn clockwise, with y pointing up.
    const float turn = -radians(p.rotation);
    const Vec2 across = Vec2{std::cos(turn), std::sin(turn)} * half;
    // A quarter turn of `across`, of the same length, so the quad is square before the transform.
    const Vec2 up{-across.y, across.x};
    const Vec2 offset = shift(p);
    // The shift is in world points, so it is added after the transform, not before.
    const auto corner = [&](Vec2 at) { return transform.apply(p.position + at) + offset; };
    const Quad quad = {{
        {corner(-across - up), colour, {0, bottom}},
        {corner(across - up), colour, {1, bottom}},
        {corner(up - across), colour, {0, top}},
        {corner(across + up), colour, {1, top}},
    }};
    renderer.addQuad(globalZOrder(), texture_.get(), state_.get(), blend_, quad);
  }
}

}  // namespace engine

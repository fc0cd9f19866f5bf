// Particle systems: small textured quads emitted, moved, turned, grown and faded by a description.
//
// A system reads a particle-designer description (see particle_description.h) and, while it runs, emits
// maxParticles / particleLifespan particles a second for the description's duration (for ever when it is
// negative), never more than maxParticles alive at once. Every frame, update(dt) ages, moves and kills the
// particles, in gravity mode (speed, gravity, radial and tangential acceleration) or radius mode (turning
// round the source while the radius goes from maxRadius to minRadius). The position type says whether
// moving the system afterwards leaves its particles in the world (free), drags them with the system's parent
// only (relative) or with the system itself (grouped); its scale, rotation and opacity apply to all of them.
// All particles of a system go out in one draw call. Textures are premultiplied, so a description's
// GL_SRC_ALPHA source factor is drawn as GL_ONE on premultiplied colours: the same look.
// A description that cannot be read, is malformed or hostile gives one warning naming the file and a
// system that emits within bounds, or nothing; it is never a failure.
//   auto* burst = engine::ParticleSystem::create("connectPartical.plist");
//   burst->setAutoRemoveOnFinish(true);  // leaves its parent once emission ended and the last particle died
//   layer->addChild(burst);
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/render/gl_program.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/particle_description.h"

namespace engine {

class ParticleSystem final : public Node {
 public:
  static ParticleSystem* create(const std::string& file) { return make<ParticleSystem>(file); }
  static ParticleSystem* createWithDescription(const ParticleDescription& description) {
    return make<ParticleSystem>(description);
  }

  // A system that emits nothing.
  bool init() override;
  // A description file among the resources; its texture file is looked up beside it.
  bool init(const std::string& file);
  bool init(const ParticleDescription& description);
  // Forgets the description files read so far: the next system made from one reads it again.
  static void clearCache();

  // Ends emission at once; the particles alive live out their lives.
  void stopSystem();
  // Starts emission again from the beginning of the duration.
  void resetSystem();
  bool isActive() const { return active_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Removes the system from its parent once emission has ended and its last particle has died.
  void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
  bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

  const ParticleDescription& description() const { return description_; }
  float emissionRate() const { return description_.emissionRate(); }
  Texture* texture() const { return texture_.get(); }
  // The blend function drawn with, adapted to premultiplied colours.
  BlendFunc blendFunc() const { return blend_; }

  void onEnter() override;
  void update(float dt) override;
  void draw(Renderer& renderer, const AffineTransform& transform) override;

 private:
  struct Particle {
    Vec2 position;  // in the system's space, from its origin
    Vec2 centre;    // radius mode turns round it
    Vec2 origin;    // free: the system's world origin at emission; relative: its position in the parent
    Color4F color, colorDelta;
    float size, sizeDelta;
    float rotation, rotationDelta;
    float life;
    Vec2 velocity;
    float radialAcceleration, tangentialAcceleration;
    float angle, degreesPerSecond, radius, radiusDelta;
  };

  void setUp(ParticleDescription description, const std::string& folder);
  void loadTexture(const std::string& folder);
  void emit(Vec2 origin);
  void advance(Particle& particle, float dt) const;
  // value ± variance, uniformly.
  float vary(float value, float variance);
  Color4F vary(const Color4F& value, const Color4F& variance);

  ParticleDescription description_;
  std::vector<Particle> particles_;
  RefPtr<Texture> texture_;
  RefPtr<ProgramState> state_;
  BlendFunc blend_;
  bool active_ = true;
  bool autoRemoveOnFinish_ = false;
  double elapsed_ = 0;
  double backlog_ = 0;  // particles due but not emitted yet
  std::minstd_rand random_;
};

}  // namespace engine

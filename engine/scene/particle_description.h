// Particle descriptions: the common particle-designer property list (XML plist) read into plain values.
//
// Every value is checked as it is read. One that has the wrong type or is not a finite number keeps its
// default; one out of bounds is clamped (at most kMaxParticles particles, sizes, lifespans and speeds within
// reach); unknown keys are skipped. Each such case is noted in `problems`, so that whoever loads the file
// can give one warning for it. Text that is not a property list gives a description that emits nothing.
// The texture is a file name, or embedded: base64 of a gzip'ed, zlib'ed or plain PNG, kept as PNG bytes
// (inflating stops at kMaxTextureBytes).
//   engine::ParticleDescription description = engine::parseParticleDescription(*engine::readFile("x.plist"));
//   if (!description.problems.empty()) engine::warn(...);
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/render_types.h"

namespace engine {

inline constexpr int kMaxParticles = 2000;
inline constexpr size_t kMaxTextureBytes = 4 << 20;
inline constexpr int kMaxTextureSide = 2048;

enum class EmitterMode { Gravity, Radius };
// Free: particles stay where they were emitted when the system moves. Relative: they follow the system's
// parent but not the system. Grouped: they move with the system.
enum class PositionType { Free, Relative, Grouped };

// Units: points, seconds, degrees (0 points right, 90 up), colours 0..1. Each variance v spreads its value
// uniformly over value ± v.
struct ParticleDescription {
  EmitterMode mode = EmitterMode::Gravity;
  PositionType positionType = PositionType::Free;
  int maxParticles = 0;
  float duration = -1;  // seconds of emission; negative: for ever
  float lifespan = 0, lifespanVariance = 0;
  float angle = 0, angleVariance = 0;
  float startSize = 0, startSizeVariance = 0;
  float finishSize = -1, finishSizeVariance = 0;  // -1: the start size
  float rotationStart = 0, rotationStartVariance = 0;
  float rotationEnd = 0, rotationEndVariance = 0;
  Color4F startColor{1, 1, 1, 1}, startColorVariance;
  Color4F finishColor{1, 1, 1, 1}, finishColorVariance;
  Vec2 sourcePosition, sourcePositionVariance;
  // As the file gives them; the system adapts them to premultiplied textures.
  BlendFunc blend{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};

  // Gravity mode.
  Vec2 gravity;
  float speed = 0, speedVariance = 0;
  float radialAcceleration = 0, radialAccelerationVariance = 0;
  float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

  // Radius mode: particles turn round the source, from the start radius (maxRadius) to the end (minRadius).
  float maxRadius = 0, maxRadiusVariance = 0;
  float minRadius = 0, minRadiusVariance = 0;
  float rotatePerSecond = 0, rotatePerSecondVariance = 0;

  std::string textureFile;
  std::vector<uint8_t> texturePng;

  std::vector<std::string> problems;

  // Particles a second: enough to keep maxParticles alive; 0 when particles would not live.
  float emissionRate() const { return lifespan > 0 ? static_cast<float>(maxParticles) / lifespan : 0; }
};

ParticleDescription parseParticleDescription(std::string_view xml);

// The problems in one line, for a warning about `file`.
std::string describeProblems(const std::string& file, const std::vector<std::string>& problems);

}  // namespace engine

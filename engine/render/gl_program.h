// Shader programs (GLSL ES 1.00) and the per-sprite uniform values drawn with them.
//
// Every program uses the sprite vertex layout: attribute a_position (vec4, world space in points) at
// location 0, a_color (vec4, 0..1) at 1, a_texCoord (vec2) at 2. The renderer sets two uniforms when they
// exist: u_projection (mat4, world points to clip space) and u_texture (sampler2D, texture unit 0).
// A ProgramState pairs a program with uniform values of its own; quads batch only when their states agree.
//   auto* program = engine::GLProgram::createWithFiles("SolidColorShader.vsh", "SolidColorShader.fsh");
//   sprite->setProgram(program);
//   sprite->programState()->setUniformInt("u_color_red", 255);
#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/base/ref.h"

namespace engine {

enum VertexAttribute : unsigned { kAttributePosition = 0, kAttributeColor = 1, kAttributeTexCoord = 2 };

// The game's shaders take only integer uniforms (samplers and switches).
using UniformValues = std::map<std::string, int>;

class GLProgram final : public Ref {
 public:
  // Compiles and links; nullptr (and a warning with the compiler's log) on failure.
  static GLProgram* createWithSource(const std::string& vertexSource, const std::string& fragmentSource) {
    return make<GLProgram>(vertexSource, fragmentSource);
  }
  // The shader files are looked up among the resources; a missing file is a warning and nullptr, and a
  // warning that a source does not compile names its file.
  static GLProgram* createWithFiles(const std::string& vertexFile, const std::string& fragmentFile);
  // The standard program of textured, tinted sprites whose vertices are in world space; made once.
  static GLProgram* standard();

  // `vertexFile` and `fragmentFile`, when given, name the sources' files in the warnings.
  bool init(const std::string& vertexSource, const std::string& fragmentSource,
            const std::string& vertexFile = "", const std::string& fragmentFile = "");

  unsigned id() const { return program_; }
  // -1 when the program has no such active uniform.
  int uniformLocation(const std::string& name) const;

  // Uploads `values`, and zero for every uniform an earlier call set that `values` lacks, so that one
  // state's uniforms never leak into the drawing of another. The program must be in use.
  void applyUniforms(const UniformValues& values);

  // The renderer uploads the projection only when it changed since this program last saw it.
  unsigned projectionSerial = 0;

  GLProgram() = default;
  ~GLProgram() override;

 private:
  unsigned program_ = 0;
  mutable std::unordered_map<std::string, int> locations_;
  UniformValues applied_;
};

// A program and the uniform values that go with one sprite (or any drawing that shares the state).
class ProgramState final : public Ref {
 public:
  static ProgramState* create(GLProgram* program) { return make<ProgramState>(program); }
  // The standard program without uniforms of its own, shared by plain tinted quads (colour layers, fades).
  static ProgramState* plain();
  bool init(GLProgram* program);

  GLProgram* program() const { return program_.get(); }
  void setUniformInt(const std::string& name, int value) { uniforms_[name] = value; }
  // Same program and same uniform values: quads drawn with either may share one draw call.
  bool sameAs(const ProgramState& other) const;
  const UniformValues& uniforms() const { return uniforms_; }
  // Uploads the uniform values to the program, which must be in use.
  void applyUniforms() const { program_->applyUniforms(uniforms_); }

 private:
  RefPtr<GLProgram> program_;
  UniformValues uniforms_;
};

}  // namespace engine

// Compiling and linking shader programs, the standard sprite program, and per-sprite uniform values.
#include "engine/render/gl_program.h"

#include <GLES2/gl2.h>

#include <optional>
#include <tuple>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/render/render_types.h"

namespace engine {
namespace {

// Builds GL programs from shader sources and keeps their integer uniforms in step with what each
// drawing asks for. Sources come from files or from the built-in strings, are compiled one by one
// and then linked with fixed attribute locations. A linked program remembers its uniform locations
// and the values last uploaded, so applying a state sends only the differences. A state pairs a
// program with values and may be shared by many quads. The GL calls need a current context.
constexpr const char* kStandardVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = u_projection * a_position;
  v_color = a_color;
  v_texCoord = a_texCoord;
}
)";

// The texel is multiplied by the vertex colour, so a colour of all ones shows the texture
// unchanged.
constexpr const char* kStandardFragmentShader = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Bound by name in init, before linking, so one vertex layout serves every program. A shader has
// to use these exact names to receive the data.
constexpr struct {
  VertexAttribute location;
  const char* name;
} kAttributes[] = {
    {kAttributePosition, "a_position"},
    {kAttributeColor, "a_color"},
    {kAttributeTexCoord, "a_texCoord"},
};

// `isProgram` must match the kind of object, as GL has separate queries for shaders and programs.
std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  (isProgram ? glGetProgramiv : glGetShaderiv)(object, GL_INFO_LOG_LENGTH, &length);
  // The length GL reports includes the terminating null, which is trimmed below together with
  // trailing newlines.
  std::string log(length > 0 ? length : 0, '\0');
  if (length > 0) (isProgram ? glGetProgramInfoLog : glGetShaderInfoLog)(object, length, nullptr, log.data());
  while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
  return log;
}

// "vertex shader" or "vertex shader 'a.vsh'".
std::string shaderName(GLenum type, const std::string& file) {
  return std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader" +
         (file.empty() ? "" : " '" + file + "'");
}

// Returns a shader the caller must delete, or 0 after a warning.
GLuint compile(GLenum type, const std::string& source, const std::string& file) {
  const GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return shader;
  // The log is read before the shader is deleted, as it goes with it.
  warn(shaderName(type, file) + " does not compile: " + infoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GLProgram* GLProgram::createWithFiles(const std::string& vertexFile, const std::string& fragmentFile) {
  std::string vertexFault, fragmentFault;
  // Both files are read before giving up, so two missing files give two warnings in one attempt.
  const std::optional<std::string> vertex = readFile(vertexFile, kMaxResourceFileBytes, &vertexFault);
  const std::optional<std::string> fragment = readFile(fragmentFile, kMaxResourceFileBytes, &fragmentFault);
  for (const auto& [text, file, fault] :
       {std::tuple{&vertex, &vertexFile, &vertexFault}, std::tuple{&fragment, &fragmentFile, &fragmentFault}})
    if (!*text) warn("cannot read shader '" + *file + "'" + (fault->empty() ? "" : ": " + *fault));
  if (!vertex || !fragment) return nullptr;
  return make<GLProgram>(*vertex, *fragment, vertexFile, fragmentFile);
}

GLProgram* GLProgram::standard() {
  // Made on first use with a context; asked without one, it fails and is tried again next time.
  static RefPtr<GLProgram> program;
  // The static reference keeps the program alive between uses, so callers need not hold it.
  if (!program) program = createWithSource(kStandardVertexShader, kStandardFragmentShader);
  return program.get();
}

bool GLProgram::init(const std::string& vertexSource, const std::string& fragmentSource,
                     const std::string& vertexFile, const std::string& fragmentFile) {
  // Both shaders are compiled before either result is tested, so the faults of both are reported
  // together.
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, vertexFile);
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, fragmentFile);
  if (!vertex || !fragment) {
    // Either handle may be 0 here, which glDeleteShader ignores.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  // Attribute bindings take effect only at the next link, so they have to come before it.
  for (const auto& attribute : kAttributes)
    glBindAttribLocation(program_, attribute.location, attribute.name);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion: GL frees them when the program goes.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  // The failed program stays in `program_`, where its log can still be read; the destructor
  // deletes it.
  if (!linked) {
    warn("shader program " +
         (vertexFile.empty() ? "" : "of '" + vertexFile + "' and '" + fragmentFile + "' ") +
         "does not link: " + infoLog(program_, true));
    return false;
  }
  // The texture always comes on unit 0; set it once rather than per draw. The previous program is not
  // restored: the renderer binds its own at every run, and the one current before may be deleted by now.
  glUseProgram(program_);
  // glUniform1i writes to the program in use, hence the call above. A shader that does not use the
  // texture gives -1 and is left alone.
  if (const GLint sampler = uniformLocation("u_texture"); sampler >= 0) glUniform1i(sampler, 0);
  return checkGlError("linking a shader program");
}

GLProgram::~GLProgram() {
  // Zero means init never got as far as creating a program.
  if (program_) glDeleteProgram(program_);
}

// Asks GL once per name and remembers -1 too. Locations are fixed by linking, so this must not be
// called before the link, or a wrong answer would be kept.
int GLProgram::uniformLocation(const std::string& name) const {
  auto found = locations_.find(name);
  if (found == locations_.end())
    found = locations_.emplace(name, glGetUniformLocation(program_, name.c_str())).first;
  return found->second;
}

// Every caller gets the same state, so setting a uniform on it would affect all drawing that uses
// it.
ProgramState* ProgramState::plain() {
  static RefPtr<ProgramState> state;
  if (!state) state = create(GLProgram::standard());
  return state.get();
}

// With a=1 and b=2 applied, the values b=2 and c=3 upload a=0, skip b and upload c=3. `applied_`
// then holds just b and c. This works only while these uniforms are changed through here alone.
void GLProgram::applyUniforms(const UniformValues& values) {
  for (auto applied = applied_.begin(); applied != applied_.end();) {
    if (values.contains(applied->first)) {
      ++applied;
      continue;
    }
    if (const GLint location = uniformLocation(applied->first); location >= 0) glUniform1i(location, 0);
    // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
    applied = applied_.erase(applied);
  }
  for (const auto& [name, value] : values) {
    auto& current = applied_[name];
    // Absent counts as 0, which is also what GL starts every uniform with.
    if (current == value) continue;
    // Recorded even when the program lacks the uniform, so the next call with this value skips it
    // at once.
    current = value;
    const GLint location = uniformLocation(name);
    if (location >= 0) glUniform1i(location, value);
  }
}

// A null program makes init fail, because applyUniforms uses the program without checking it.
bool ProgramState::init(GLProgram* program) {
  program_ = program;
  return program != nullptr;
}

bool ProgramState::sameAs(const ProgramState& other) const {
  // A uniform set to 0 and one never set count as different, though they draw alike; that costs
  // only a shared draw call.
  return this == &other || (program_.get() == other.program_.get() && uniforms_ == other.uniforms_);
}

}  // namespace engine

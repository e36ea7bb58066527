/*
 * Builds one GL program out of two shared sources and a set of features. The features become
 * defines put before each source, so that a program holds no branch for what it does not do. The
 * constructor compiles, links and then looks up the uniforms, in that order, since locations exist
 * only after linking. SetUniforms then feeds the program, which must be in use.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

// The rows are the top three of the instance's matrix; position.w is 1 because the attribute
// supplies three numbers, so each dot product includes the translation. Light weighs the axis
// colours by the squares of the normal's parts, which sum to one after the division by size; a
// zero normal gives full light. In Shaded, a base of (1, 0.5, 0) under a light of 0.8 has weakness
// (0, 0.5, 1) and becomes (0.83, 0.365, 0).
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 tint;
uniform mat4 worldToClip;
uniform bool lit;
out vec4 shade;
#if TEXTURED
out vec2 at;
#endif

// The light on a face that points along each axis, and against it. Shadows lean towards blue.
const mat3 kAlong = mat3(0.71, 0.72, 0.81,  1.00, 1.00, 1.00,  0.76, 0.77, 0.84);
const mat3 kAgainst = mat3(0.81, 0.81, 0.87,  0.58, 0.59, 0.70,  0.88, 0.87, 0.91);

vec3 Light() {
  vec3 x = cross(row1.xyz, row2.xyz), y = cross(row2.xyz, row0.xyz), z = cross(row0.xyz, row1.xyz);
  vec3 n = normal * mat3(x, y, z) / dot(row0.xyz, x);  // by the inverse transpose, which survives uneven scales
  vec3 along = max(n, 0.0), against = min(n, 0.0);
  float size = dot(n, n);
  return size > 0.0 ? (kAlong * (along * along) + kAgainst * (against * against)) / size : vec3(1.0);
}

// Shadow takes more from a colour's weak channels, so that orange darkens to a richer orange and not to mud.
vec3 Shaded(vec3 base) {
  vec3 weakness = 1.0 - base / max(max(base.r, base.g), max(base.b, 0.001));
  return base * (1.0 - (1.0 - Light()) * (0.85 + weakness));
}

void main() {
  gl_Position = worldToClip * vec4(position * mat3x4(row0, row1, row2), 1.0);
  shade = color * tint;
  if (lit) shade.rgb = Shaded(shade.rgb);
#if TEXTURED
  at = uv;
#endif
}
)";

// Outlined takes the strongest alpha among twelve points on a circle, whose radius is in texels. A
// clear texel beside an opaque one, with outline and shade opaque, gets a rim of 1 and so the
// outline's colour; an opaque texel gets 0 and stays as it was. The outline comes after gray and
// silhouette, so it keeps its own colour, and counting comes last to replace everything.
constexpr const char* kFragmentSource = R"(
precision highp float;
in vec4 shade;
out vec4 pixel;
#if TEXTURED
uniform highp sampler2D image;
in vec2 at;
#endif
#if OUTLINE
uniform float outlineSize;
uniform vec4 outlineColor;

vec4 Outlined(vec4 inside) {
  vec2 reach = outlineSize / vec2(textureSize(image, 0));
  float near = 0.0;
  for (int i = 0; i < 12; ++i) {
    float angle = radians(30.0) * float(i);
    near = max(near, texture(image, at + reach * vec2(cos(angle), sin(angle))).a);
  }
  float rim = near * outlineColor.a * shade.a * (1.0 - texture(image, at).a);
  return vec4(mix(inside.rgb, outlineColor.rgb, rim / max(inside.a + rim, 0.001)), inside.a + rim);
}
#endif

void main() {
  pixel = shade;
#if TEXTURED
  pixel *= texture(image, at);
#endif
#if GRAY
  pixel.rgb = vec3(dot(pixel.rgb, vec3(0.3, 0.59, 0.11)));
#endif
#if SILHOUETTE
  pixel.rgb = vec3(1.0);
#endif
#if OUTLINE
  pixel = Outlined(pixel);
#endif
#if COUNTING
  pixel = vec4(1.0 / 255.0, 0.0, 0.0, 0.0);
#endif
}
)";

// The version must be the first line of a shader. Each name is defined even when off, since GLSL
// ES refuses an undefined name in #if.
std::string Preamble(Program::Features features) {
  const auto define = [](std::string name, bool value) { return "#define " + name + (value ? " 1\n" : " 0\n"); };
  return "#version 300 es\n" + define("TEXTURED", features.textured) + define("GRAY", features.gray) +
         define("SILHOUETTE", features.silhouette) + define("OUTLINE", features.outline) +
         define("COUNTING", features.counting);
}

// A failed compile is not reported here: it makes the link fail, and Link throws.
void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader, which lives on while the program holds it.
  glDeleteShader(shader);
}

void Link(GLuint program) {
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  char problem[512] = "";
  glGetProgramInfoLog(program, sizeof problem, nullptr, problem);
  throw std::runtime_error(std::string("The graphics driver refused a shader: ") + problem);
}

}  // namespace

// An outline is found from the texture's alpha, so without a texture it is dropped. Counting stays
// off.
Program::Features Program::Features::Of(const Shader& shader, bool textured) {
  return {textured, shader.gray, shader.silhouette, shader.outline && textured};
}

Program::Program(Features features) : name_(glCreateProgram()) {
  Attach(name_, GL_VERTEX_SHADER, Preamble(features) + kVertexSource);
  Attach(name_, GL_FRAGMENT_SHADER, Preamble(features) + kFragmentSource);
  Link(name_);
  // A uniform that the program does not use has location -1, which GL ignores when it is set.
  worldToClip_ = glGetUniformLocation(name_, "worldToClip");
  lit_ = glGetUniformLocation(name_, "lit");
  outlineSize_ = glGetUniformLocation(name_, "outlineSize");
  outlineColor_ = glGetUniformLocation(name_, "outlineColor");
}

Program::~Program() { glDeleteProgram(name_); }

// The remembered values start empty and so differ from any value, which makes the first call send
// both.
void Program::SetUniforms(const Matrix4& worldToClip, bool lit, const PropertyBlock* properties) const {
  if (worldToClipSet_ != worldToClip) glUniformMatrix4fv(worldToClip_, 1, GL_FALSE, &worldToClip[0][0]);
  if (litSet_ != lit) glUniform1i(lit_, lit);
  worldToClipSet_ = worldToClip;
  litSet_ = lit;
  // No outline in this program. Its values are not remembered, so they are sent at every call.
  if (outlineSize_ < 0) return;
  const Color rim = properties ? properties->GetColor("_OutlineColor") : kClear;
  glUniform1f(outlineSize_, properties ? properties->GetFloat("_OutlineSize") : 0);
  glUniform4f(outlineColor_, rim.r, rim.g, rim.b, rim.a);
}

}  // namespace Engine

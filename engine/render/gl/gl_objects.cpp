/*
 * Makes and gives back the GL names behind a mesh and a texture, which needs a current context. A
 * mesh records its vertex layout once, in its constructor, so that binding one name later brings
 * it back. A texture starts with an image name alone and gets its framebuffer from
 * MakeFramebuffer. The destructors call GL only for objects of the current device.
 */
#include "engine/render/gl/gl_objects.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/program.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

// Whatever is not a float is normalised: a colour byte of 255 reaches the shader as 1.0.
void AddAttribute(Program::Attribute attribute, int count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

GlMesh::GlMesh() {
  glGenVertexArrays(1, &layout);
  glGenBuffers(1, &vertices);
  glGenBuffers(1, &indices);
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  // The layout records this binding, so it must be bound before.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  AddAttribute(Program::kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
  AddAttribute(Program::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
  AddAttribute(Program::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  AddAttribute(Program::kNormal, 3, GL_FLOAT, offsetof(Vertex, normal));
  // These advance once per instance, not per vertex. Where they read from is not set here.
  for (GLuint attribute = Program::kRow0; attribute <= Program::kTint; ++attribute) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribDivisor(attribute, 1);
  }
}

GlMesh::~GlMesh() {
  if (!isCurrent()) return;
  CountDeletion();
  glDeleteVertexArrays(1, &layout);
  glDeleteBuffers(1, &vertices);
  glDeleteBuffers(1, &indices);
}

GlTexture::GlTexture() { glGenTextures(1, &image); }

GlTexture::~GlTexture() {
  if (!isCurrent()) return;
  CountDeletion();
  // GL ignores the name 0, so a texture without a framebuffer needs no test.
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &depth);
  glDeleteTextures(1, &image);
}

void GlTexture::MakeFramebuffer(int width, int height) {
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

}  // namespace Engine

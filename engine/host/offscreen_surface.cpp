/*
 * Gives OpenGL ES 3 a pbuffer to draw into in place of a window. The constructor sets up the
 * display, config and context, but nothing can be drawn until Bind has made a surface of the
 * wanted size and the context current.
 */
#include "engine/host/offscreen_surface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/core/format.h"

namespace Engine {
namespace {

void Require(bool holds) {
  if (!holds)
    throw std::runtime_error(Format("Cannot draw off screen with OpenGL ES 3 (EGL error {0:X4}).", eglGetError()));
}

}  // namespace

OffscreenSurface::OffscreenSurface() {
  display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  Require(eglInitialize(display_, nullptr, nullptr));

  // clang-format off
  const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                           EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                           EGL_BUFFER_SIZE, 24,
                           EGL_DEPTH_SIZE, 24,
                           EGL_NONE};
  // clang-format on
  EGLint found = 0;
  // The call also succeeds when no config matches, so the count has to be checked as well.
  Require(eglChooseConfig(display_, wanted, &config_, 1, &found) && found == 1);

  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, version);
  Require(context_);
}

OffscreenSurface::~OffscreenSurface() {
  // EGL puts off destroying a surface or context that is still current, so both are released
  // first.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (surface_) eglDestroySurface(display_, surface_);
  eglDestroyContext(display_, context_);
}

void OffscreenSurface::Bind(ScreenSize size) {
  if (size_ == size) return;
  const EGLint extent[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
  const EGLSurface resized = eglCreatePbufferSurface(display_, config_, extent);
  Require(resized && eglMakeCurrent(display_, resized, resized, context_));
  // The old surface goes only now that the context has moved to the new one.
  if (surface_) eglDestroySurface(display_, surface_);
  surface_ = resized;
  size_ = size;
}

void OffscreenSurface::Finish() { glFinish(); }

}  // namespace Engine

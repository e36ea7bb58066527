#include "engine/host/desktop/window.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/host/desktop/letterbox.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// Mesa's GL driver, which SDL loads with the first window, keeps data for the whole process and loses the pointer to it
// when SDL unloads the driver again. The leak checker would blame that on us.
struct DriverLeaksIgnored {
#ifdef __SANITIZE_ADDRESS__
  DriverLeaksIgnored() { __lsan_disable(); }
  ~DriverLeaksIgnored() { __lsan_enable(); }
#endif
};

[[noreturn]] void Fail(const std::string& problem) { throw std::runtime_error(problem + " (" + SDL_GetError() + ")."); }

ScreenSize SizeForDisplay() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {};
  // The tenth that is left over makes room for the title bar.
  const int unit = std::min({usable.w / 9, usable.h * 9 / 10 / 16, ScreenSize().height / 16});
  return {unit * 9, unit * 16};
}

SDL_Window* Open(const std::string& title, ScreenSize size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  [[maybe_unused]] const DriverLeaksIgnored ignored;
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

Window::Video::Video() {
  // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still has the last word.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Wayland's library complains on standard error when there is no session to join.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  SDL_StopTextInput();
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, std::optional<ScreenSize> size)
    : window_(Open(title, size ? *size : SizeForDisplay()), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
  if (!context_) Fail("This display offers no OpenGL ES 3");
  SDL_SetWindowMinimumSize(window_.get(), 90, 160);
  Measure();
}

void Window::SetIcon(const Texture& icon) {
  const int width = icon.width(), height = icon.height();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return;
  for (int row = 0; row < height; ++row) {
    SDL_memcpy(static_cast<char*>(surface->pixels) + row * surface->pitch, &icon.pixels()[(height - 1 - row) * width],
               width * 4);
  }
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::Present(int swapInterval) {
  if (std::exchange(swapInterval_, swapInterval) != swapInterval) SDL_GL_SetSwapInterval(swapInterval);
  SDL_GL_SwapWindow(window_.get());
}

void Window::Measure() {
  ScreenSize units, pixels;
  SDL_GetWindowSize(window_.get(), &units.width, &units.height);
  SDL_GL_GetDrawableSize(window_.get(), &pixels.width, &pixels.height);
  size_ = {std::max(units.width, 1), std::max(units.height, 1)};
  pixels_ = {pixels.width, pixels.height};
  screenArea_ = Letterbox(pixels);
}

Vector2 Window::ToScreen(Vector2 point) const {
  return Vector2(point.x, size_.y - point.y) * pixels_ / size_ - Vector2(screenArea_.x, screenArea_.y);
}

}  // namespace Engine

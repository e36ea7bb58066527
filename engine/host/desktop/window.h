#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/host/host.h"

struct SDL_Window;

namespace Engine {

class Texture;

// A resizable portrait window with an OpenGL ES 3 context.
class Window {
 public:
  // Without a size, it fits the display. Throws std::runtime_error, with one line for the user, when it cannot open.
  Window(const std::string& title, std::optional<ScreenSize> size);

  void SetIcon(const Texture& icon);
  void Present(int swapInterval);

  // Where the screen lies in the window's pixels, as of the last Measure.
  const PixelRect& screenArea() const { return screenArea_; }
  void Measure();

  // From the window's own units, which count from its top left and may span several pixels, to the screen's pixels.
  Vector2 ToScreen(Vector2 point) const;
  Vector2 size() const { return size_; }

 private:
  struct Video {
    Video();
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  Vector2 size_, pixels_;
  PixelRect screenArea_;
  std::optional<int> swapInterval_;
};

}  // namespace Engine

#pragma once

namespace Engine {

// The toolkit's share of a frame.
class UiSystem {
 public:
  // Follows the screen's size, and delivers the touches.
  static void BeginFrame();
  // Settles what the frame changed, ahead of drawing.
  static void FinishUpdate();
  static void Pause();
  static void Clear();
};

}  // namespace Engine

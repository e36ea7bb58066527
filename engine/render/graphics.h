#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/texture.h"

namespace Engine {

class Camera;

// Draws what the cameras see. Only these operations, and reading a render texture, need a graphics device; they throw
// std::runtime_error when the host has none.
class Graphics {
 public:
  struct Statistics {
    int drawCalls = 0, instances = 0, triangles = 0;
  };

  // The screen as it would be drawn now.
  static std::shared_ptr<Texture> CaptureScreen();

  // Into the camera's target texture.
  static void Render(const Camera& camera);

  // Of the latest frame or capture. A backdrop copied from an earlier frame makes no calls.
  static Statistics statistics();

  // How many times, on average, each pixel of the screen is worked out when the frame is drawn as it would be now; a
  // pixel counts at most 255 times, and a copied backdrop only where the copy is made by the fragment stage, as it is
  // when the device cannot keep a picture in the screen's order. The frame drawn before is shown first; the count is
  // never shown.
  static double FragmentsPerPixel();

  // Gives the device a texture's pixels ahead of its first drawing, which would otherwise spend the time; does nothing
  // while the host draws only when asked.
  static void Upload(const Texture& texture);

  // For the frame loop. A frame is shown at the start of the next one's drawing, after the next one's game logic, so
  // that a renderer that fills pixels on threads of its own works on it in the meantime.
  static void DrawFrame();
  // Shows the frame drawn last, if it is not shown yet.
  static void Show();
  // Every camera on the screen gathers what it draws before the first of them draws. This draws at once those gathered
  // so far, if the first of them is numbered at most `through`, so that what they point to may change.
  static void DrawGathered(uint64_t through = UINT64_MAX);
  static void Shutdown();
};

}  // namespace Engine

#pragma once

#include "engine/core/fields.h"
#include "engine/render/pixel_rect.h"

namespace Orvane {

enum class AnchorHorizontal { Left, Center, Right };
enum class AnchorVertical { Top, Middle, Bottom };

// A crop, or the placement of an overlay. All numbers are fractions.
struct ScreenShotOption {
  static void Describe(Engine::Fields<ScreenShotOption>& fields);

  bool isWholeFrame() const { return width == 1 && height == 1 && offsetX == 0 && offsetY == 0; }

  float width = 0.6f;
  float height = 0.4f;
  AnchorHorizontal anchorX = AnchorHorizontal::Center;
  float offsetX = 0;
  AnchorVertical anchorY = AnchorVertical::Middle;
  float offsetY = 0;
};

namespace ScreenShotOptionExtension {

// The part of a w by h picture that is kept. Offsets are fractions of the picture, to the right and up.
Engine::PixelRect Crop(const ScreenShotOption& option, int w, int h);

// Where an overlay of natural size iw by ih lies on a picture of bw by bh. Offsets are fractions of the room that is
// left, away from the anchored edge.
Engine::PixelRect Place(const ScreenShotOption& option, int bw, int bh, int iw, int ih);

}  // namespace ScreenShotOptionExtension
}  // namespace Orvane

/*
 * Turns fractions, anchors and offsets into whole-pixel rectangles inside the picture. Lengths
 * come first, because the room they leave limits where the rectangle may start. Crop and Place
 * share the clamping but measure offsets differently.
 */
#include "framework/ui/screenshot/screen_shot_option.h"

using namespace Engine;

namespace Orvane {
namespace {

// An anchor along either axis, in the direction in which pixels count.
enum class Edge { Low, Middle, High };

Edge EdgeOf(AnchorHorizontal anchor) {
  return anchor == AnchorHorizontal::Right ? Edge::High : anchor == AnchorHorizontal::Center ? Edge::Middle : Edge::Low;
}

// Top is the first enumerator yet the high edge, because rows count upward, so the numeric order
// of the enums cannot replace this mapping.
Edge EdgeOf(AnchorVertical anchor) {
  return anchor == AnchorVertical::Top ? Edge::High : anchor == AnchorVertical::Middle ? Edge::Middle : Edge::Low;
}

int Length(float fraction, int whole, int most) { return std::max(0, std::min(most, FloorToInt(fraction * whole))); }

int Start(Edge edge, int room, float shift) {
  // With a room of 128, Middle and a shift of 32 give 64 + 32 = 96; a shift of 96 would give 160
  // and is held at 128.
  const int anchored = edge == Edge::High ? room : edge == Edge::Middle ? room / 2 : 0;
  return std::max(0, std::min(room, FloorToInt(anchored + shift)));
}

int PlacedStart(Edge edge, int room, float offset) {
  // With a room of 80 and an offset of 0.25, Low starts at 20, Middle at 40 + 10 = 50 and High at
  // 80 - 20 = 60.
  return Start(edge, room, offset * (edge == Edge::High ? -room : edge == Edge::Middle ? room / 2 : room));
}

}  // namespace

void ScreenShotOption::Describe(Fields<ScreenShotOption>& fields) {
  fields.Add("width", &ScreenShotOption::width)
      .Add("height", &ScreenShotOption::height)
      .Add("anchorX", &ScreenShotOption::anchorX)
      .Add("offsetX", &ScreenShotOption::offsetX)
      .Add("anchorY", &ScreenShotOption::anchorY)
      .Add("offsetY", &ScreenShotOption::offsetY);
}

PixelRect ScreenShotOptionExtension::Crop(const ScreenShotOption& option, int w, int h) {
  const int width = Length(option.width, w, w), height = Length(option.height, h, h);
  return {Start(EdgeOf(option.anchorX), w - width, option.offsetX * w),
          Start(EdgeOf(option.anchorY), h - height, option.offsetY * h), width, height};
}

PixelRect ScreenShotOptionExtension::Place(const ScreenShotOption& option, int bw, int bh, int iw, int ih) {
  const int width = Length(option.width, iw, bw), height = Length(option.height, ih, bh);
  return {PlacedStart(EdgeOf(option.anchorX), bw - width, option.offsetX),
          PlacedStart(EdgeOf(option.anchorY), bh - height, option.offsetY), width, height};
}

}  // namespace Orvane

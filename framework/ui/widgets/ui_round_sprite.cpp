#include "framework/ui/widgets/ui_round_sprite.h"

#include <algorithm>
#include <cmath>

namespace Orvane {

using namespace Engine;

namespace {

constexpr int kMostSegments = 20;

// Adds upright strips that cover the rectangle less its corners: the left end, the middle, the right end.
void AddRoundedOutline(std::vector<Vector2>& points, const Rect& rect, Vector2 radius, int segments) {
  // How far inside the rectangle the corner's arc lies at a step, from (0, radius) to (radius, 0).
  const auto insetAt = [&](int step) {
    const float angle = glm::radians(90.f * step / segments);
    return radius * Vector2(1 - std::cos(angle), 1 - std::sin(angle));
  };
  const auto addStrip = [&](float fromX, float fromInset, float toX, float toInset) {
    points.insert(points.end(), {{fromX, rect.y + fromInset},
                                 {fromX, rect.yMax() - fromInset},
                                 {toX, rect.yMax() - toInset},
                                 {toX, rect.y + toInset}});
  };
  const auto addEnd = [&](float edge, float inwards) {
    for (int step = 0; step < segments; ++step) {
      const Vector2 from = insetAt(step), to = insetAt(step + 1);
      addStrip(edge + inwards * from.x, from.y, edge + inwards * to.x, to.y);
    }
  };
  addEnd(rect.x, 1);
  addStrip(rect.x + radius.x, 0, rect.xMax() - radius.x, 0);
  addEnd(rect.xMax(), -1);
}

}  // namespace

void UIRoundSprite::Describe(Fields<UIRoundSprite>& fields) {
  fields.Inherit<Image>().Add("round", &UIRoundSprite::round_);
}

void UIRoundSprite::setRound(float round) {
  round_ = round;
  MarkAsChanged();
}

void UIRoundSprite::OnFill(Quads& quads) {
  Image::OnFill(quads);
  const Rect rect = drawingRect();
  const float radius = std::min({round_, rect.width / 2, rect.height / 2});
  if (type() != Type::Simple || radius <= 0 || quads.verts.empty()) return;

  // The plain quad would fill the corners in.
  quads.Clear();
  const int segments = std::min(kMostSegments, CeilToInt(round_ / 2));
  const Rect uv = uvRect();
  AddRoundedOutline(quads.verts, rect, Vector2(radius), segments);
  AddRoundedOutline(quads.uvs, uv, radius * Vector2(uv.width / rect.width, uv.height / rect.height), segments);
  quads.cols.assign(quads.verts.size(), color());
}

}  // namespace Orvane

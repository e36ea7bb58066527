/*
 * Builds a widget's geometry in two stages: OnFill makes quads in local space, and Place turns
 * them into tinted vertices in the world. Refresh runs the stages that are out of date and reports
 * whether the result changed. PanelBatches then groups by the vertices, bounds and surface that
 * Place leaves behind.
 */
#include "engine/ui/widgets/widget.h"

#include <algorithm>

#include "engine/ui/layout/ui_root.h"

namespace Engine {
namespace {

// The matrix with its origin moved to the nearest corner of a pixel.
Matrix4 SnapToPixels(Matrix4 toWorld, const UiRoot& root) {
  // A half that comes out slightly low, such as 10.4995, adds up to 11.0005 and gives 11, just as
  // 10.5 does.
  const Vector2 pixel = glm::floor(root.WorldToScreen(toWorld[3]) + 0.501f);  // a half always rounds the same way
  toWorld[3] = Vector4(Vector2(root.ScreenToWorld(pixel)), toWorld[3].z, 1);
  return toWorld;
}

}  // namespace

void Quads::Add(const Rect& rect, const Rect& uvRect, const Color& bottom, const Color& top) {
  for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    verts.push_back(PointOf(rect, corner));
    uvs.push_back(PointOf(uvRect, corner));
    cols.push_back(corner.y == 0 ? bottom : top);
  }
}

void Quads::Clear() {
  verts.clear();
  uvs.clear();
  cols.clear();
}

void Widget::Describe(Fields<Widget>& fields) { fields.Inherit<Area>().Add("color", &Widget::color_); }

void Widget::setColor(const Color& color) {
  if (std::exchange(color_, color) != color) MarkAsChanged();
}

void Widget::setDrawnPart(const Rect& fractions) {
  if (std::exchange(drawnPart_, fractions) != fractions) MarkAsChanged();
}

Rect Widget::drawingRect() const {
  const Vector2 corner = PointOf(localRect(), {drawnPart_.x, drawnPart_.y});
  return {corner.x, corner.y, width() * drawnPart_.width, height() * drawnPart_.height};
}

bool Widget::Refresh() {
  const bool wasDrawn = !vertices_.empty();
  if (finalAlpha() <= 0) {
    vertices_.clear();
    return wasDrawn;
  }
  BeforeDraw();
  if (!isFilled_) {
    quads_.Clear();
    OnFill(quads_);
    isFilled_ = true;
    // New quads must be placed even if the transform has not moved.
    placedVersion_ = 0;
  }
  if (placedVersion_ == transform().version()) return false;
  placedVersion_ = transform().version();
  Place();
  // Empty before and after counts as no change, which spares the panel a regrouping.
  return wasDrawn || !vertices_.empty();
}

void Widget::Place() {
  vertices_.clear();
  if (quads_.verts.empty()) return;
  const Matrix4 toWorld = snapsToPixels_ ? SnapToPixels(posedLocalToWorld(), *root()) : posedLocalToWorld();
  uint32_t leastAlpha = 255, mostAlpha = 0;
  for (size_t i = 0; i < quads_.verts.size(); ++i) {
    const Vector3 position = toWorld * Vector4(quads_.verts[i], 0, 1);
    const uint32_t color = (quads_.cols.at(i) * finalTint()).ToBytes();
    vertices_.push_back({position, quads_.uvs.at(i), color});
    // The first vertex starts the bounds afresh, since growing the old ones would keep the place
    // the widget has left.
    worldBounds_ = i == 0 ? Rect{position.x, position.y} : Enclosing(worldBounds_, {position.x, position.y});
    leastAlpha = std::min(leastAlpha, color >> 24);
    mostAlpha = std::max(mostAlpha, color >> 24);
  }
  if (mostAlpha == 0) vertices_.clear();
  drawnWith_ = surface();
  // One vertex with an alpha of 254 is enough to send the whole widget to the blended material.
  drawnWith_.isSolid &= leastAlpha == 255;
}

}  // namespace Engine

/*
 * Turns a line of points into a flat band of quads. The total length is measured first, so that
 * width, colour and uv can follow the distance covered instead of the number of points.
 */
#include "engine/render/ribbon.h"

namespace Engine {
namespace {

float LengthOf(std::span<const Vector3> points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}

// Square to the line at a point, halving the angle where it bends.
Vector3 Across(std::span<const Vector3> points, size_t i, const Vector3& view) {
  // An end point has one neighbour, so the missing direction is zero and the other decides alone.
  const Vector3 before = i > 0 ? Normalized(points[i] - points[i - 1]) : Vector3(0);
  const Vector3 after = i + 1 < points.size() ? Normalized(points[i + 1] - points[i]) : Vector3(0);
  return Normalized(glm::cross(view, before + after));
}

}  // namespace

void RibbonStyle::Describe(Fields<RibbonStyle>& fields) {
  fields.Add("startWidth", &RibbonStyle::startWidth)
      .Add("endWidth", &RibbonStyle::endWidth)
      .Add("startColor", &RibbonStyle::startColor)
      .Add("endColor", &RibbonStyle::endColor);
}

void BuildRibbon(Mesh& mesh, std::span<const Vector3> points, const RibbonStyle& style, const Vector3& view) {
  mesh.Clear();
  const float length = LengthOf(points);
  // Covers no points, a single one and points that all coincide, and keeps the division below from
  // being by 0.
  if (length <= 0) return;

  float along = 0;
  Vertex lastLeft, lastRight;
  for (size_t i = 0; i < points.size(); ++i) {
    // Points at distances 0, 1 and 4 get 0, 0.25 and 1.
    if (i > 0) along += glm::distance(points[i - 1], points[i]) / length;
    const Vector3 half = Across(points, i, view) * Lerp(style.startWidth, style.endWidth, along) * 0.5f;
    const uint32_t color = Lerp(style.startColor, style.endColor, along).ToBytes();
    const Vertex left{points[i] + half, {along, 1}, color}, right{points[i] - half, {along, 0}, color};
    // Each quad starts from the corners that ended the last, so the band has no gaps at bends.
    if (i > 0) mesh.AddQuad(lastRight, lastLeft, left, right);
    lastLeft = left;
    lastRight = right;
  }
}

}  // namespace Engine

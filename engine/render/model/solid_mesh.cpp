/*
 * Adds one placed copy of a solid to a mesh. Place moves the faces and notes a normal for each
 * face and a fade for each corner; AddSolid then skips hidden faces, colours the rest and adds
 * them. All faces are placed first because smooth normals need the neighbours.
 */
#include "engine/render/model/solid_mesh.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

// Cosines: faces that meet more sharply keep their edge, and faces that tilt further are not the top.
constexpr float kSmoothEdge = 0.45f;
constexpr float kTopFace = 0.5f;

struct PlacedFace {
  Face corners;
  Vector3 normal;
  std::vector<float> fades;  // for each corner, from 0 to 1
};

std::vector<PlacedFace> Place(const Solid& solid, std::span<const Face> faces, const Matrix4& placement) {
  float low = std::numeric_limits<float>::max(), high = -low;
  for (const Face& face : faces) {
    for (const Vector3& corner : face) low = std::min(low, corner.y), high = std::max(high, corner.y);
  }
  // 1 takes the fade colour in full. With heights from -0.5 to 0.5 a corner at 0.25 gets 0.25.
  const auto fadeAt = [&](const Vector3& corner) -> float {
    if (solid.shape == Shape::Disc) return !Near(corner, Vector3(0));
    return solid.shape == Shape::Quad ? corner.z < 0 : Clamp01((high - corner.y) / (high - low));
  };

  const bool isMirrored = glm::determinant(glm::mat3(placement)) < 0;
  std::vector<PlacedFace> placed;
  for (Face face : faces) {
    // Mirroring reverses the winding; without this AreaVector would point inwards. `face` is a
    // copy, so the caller's faces stay as they are for the next placement.
    if (isMirrored) std::ranges::reverse(face);
    PlacedFace& added = placed.emplace_back();
    for (const Vector3& corner : face) {
      added.corners.push_back(placement * Vector4(corner, 1));
      added.fades.push_back(fadeAt(corner));
    }
    // Measured after the move, so uneven scaling cannot skew it.
    const Vector3 area = AreaVector(added.corners);
    if (const float length = glm::length(area); length > 0) added.normal = area / length;
  }
  return placed;
}

// A face goes only if every way that it leans is hidden.
bool IsHidden(const Vector3& normal, const Finish& finish) {
  for (int axis = 0; axis < 3; ++axis) {
    // A bevel facing (0.7, 0.7, 0) stays unless both +x and +y are hidden.
    if (normal[axis] > 0.01f && !finish.hideAlong[axis]) return false;
    if (normal[axis] < -0.01f && !finish.hideAgainst[axis]) return false;
  }
  return true;
}

Vector3 SmoothNormal(std::span<const PlacedFace> faces, const Vector3& corner, const Vector3& normal) {
  const auto isHere = [&](const Vector3& other) { return Near(other, corner); };
  Vector3 sum(0);
  for (const PlacedFace& face : faces) {
    // Box sides meet at a cosine of 0 and stay flat; those of a 10-sided cylinder meet at 0.81 and
    // blend.
    if (glm::dot(face.normal, normal) > kSmoothEdge && std::ranges::any_of(face.corners, isHere)) sum += face.normal;
  }
  return Normalized(sum);
}

}  // namespace

void AddSolid(Mesh& mesh, const Solid& solid, std::span<const Face> faces, const Matrix4& placement) {
  const Finish& finish = solid.finish;
  const std::vector<PlacedFace> placed = Place(solid, faces, placement);
  std::vector<Vertex> vertices;
  for (const PlacedFace& face : placed) {
    if (IsHidden(face.normal, finish)) continue;
    vertices.clear();
    for (size_t i = 0; i < face.corners.size(); ++i) {
      const Color side = Lerp(finish.color, finish.fade.value_or(finish.color), face.fades[i]);
      const Color color = face.normal.y > kTopFace ? finish.top.value_or(side) : side;
      // Searches `placed`, hidden faces included, so hiding a face does not change the shading
      // beside it.
      const Vector3 normal = finish.smooth ? SmoothNormal(placed, face.corners[i], face.normal) : face.normal;
      vertices.push_back({face.corners[i], {}, color.ToBytes(), finish.glow ? Vector3(0) : normal});
    }
    mesh.AddPolygon(vertices);
  }
}

}  // namespace Engine

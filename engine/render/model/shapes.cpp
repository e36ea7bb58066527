/*
 * Builds the surface of a solid as flat faces around its origin. FacesOf has Untapered pick a
 * builder, then tapers the corners, merges repeated ones and drops the faces left without area, so
 * builders need no special cases for tips or missing bevels. Round shapes are an outline of
 * (radius, height) that Revolve turns about Y. The order of corners within a face decides where it
 * points and must survive each step.
 */
#include "engine/render/model/shapes.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

using Faces = std::vector<Face>;
using Outline = std::vector<Vector2>;

Vector2 OnCircle(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

void Scale(Faces& faces, const Vector3& scale) {
  for (Face& face : faces) {
    for (Vector3& corner : face) corner *= scale;
  }
}

// For a convex solid around the origin.
void FaceOutwards(Faces& faces) {
  for (Face& face : faces) {
    // An outward face has the origin behind its plane, so any corner gives a positive product.
    if (glm::dot(AreaVector(face), face[0]) < 0) std::ranges::reverse(face);
  }
}

Faces Box(const Vector3& size, float bevel) {
  // A size of 1 with a bevel of 0.1 gives outer 0.5 and inner 0.4. A bevel beyond half the size
  // stops at 0, so the cuts never cross.
  const Vector3 outer = size * 0.5f, inner = glm::max(outer - bevel, 0.f);
  // The corner in an octant, as it lies on the side that faces along `axis`.
  const auto corner = [&](int axis, int first, const Vector3& signs) {
    Vector3 point = inner;
    point[axis] = outer[axis];
    // Signs count from axis `first`: with 2, signs[0] goes to z and signs[1] to x.
    for (int i = 0; i < 3; ++i) point[(first + i) % 3] *= signs[i];
    return point;
  };
  Faces faces;
  for (const float s : {-1.f, 1.f}) {
    for (int a = 0; a < 3; ++a) {
      faces.push_back(
          {corner(a, a, {s, -1, -1}), corner(a, a, {s, 1, -1}), corner(a, a, {s, 1, 1}), corner(a, a, {s, -1, 1})});
    }
    for (const float t : {-1.f, 1.f}) {
      for (int a = 0, b = 1; a < 3; ++a, b = (a + 1) % 3) {
        // The cut between sides a and b; without a bevel its corners coincide and FacesOf drops
        // it.
        faces.push_back(
            {corner(a, a, {s, t, -1}), corner(b, a, {s, t, -1}), corner(b, a, {s, t, 1}), corner(a, a, {s, t, 1})});
      }
      for (const float u : {-1.f, 1.f}) {
        faces.push_back({corner(0, 0, {s, t, u}), corner(1, 0, {s, t, u}), corner(2, 0, {s, t, u})});
      }
    }
  }
  // The loops ignore how the signs flip the winding, so it is put right here.
  FaceOutwards(faces);
  return faces;
}

// Turns a profile of (radius, height) about Y, with a flat side to -Z. The outside lies to the profile's right.
Faces Revolve(const Outline& profile, int sides) {
  const auto point = [&](Vector2 at, int side) {
    // With 4 sides the corners start at -45 and end at 225 degrees, both equally far towards -Z.
    // The remainder makes the last column repeat the first exactly, so no seam opens.
    const Vector2 round = OnCircle(-90 + (side % sides + 0.5f) * 360 / sides) * at.x;
    return Vector3(round.x, at.y, round.y);
  };
  Faces faces;
  for (size_t i = 1; i < profile.size(); ++i) {
    const Vector2 low = profile[i - 1], high = profile[i];
    for (int side = 0; side < sides; ++side) {
      faces.push_back({point(low, side), point(high, side), point(high, side + 1), point(low, side + 1)});
    }
  }
  return faces;
}

// Revolves a profile that runs from bottom to top, and closes its ends.
Faces Lathe(Outline profile, int sides) {
  if (profile.front().y > profile.back().y) std::ranges::reverse(profile);
  Faces faces = Revolve(profile, sides);
  Face bottom, top;
  for (int side = 0; side < sides; ++side) {
    // Counts on Revolve's corner order: 0 is low, 1 is high. The top is gathered backwards so that
    // it faces up while the bottom faces down. The profile needs at least two points.
    bottom.push_back(faces[side][0]);
    top.push_back(faces[faces.size() - 1 - side][1]);
  }
  faces.insert(faces.end(), {bottom, top});
  return faces;
}

void AddArc(Outline& outline, Vector2 center, Vector2 radii, float from, float to, int steps) {
  for (int step = 0; step <= steps; ++step)
    outline.push_back(center + OnCircle(from + (to - from) * step / steps) * radii);
}

Outline Profile(const Solid& solid, int sides) {
  const float radius = solid.size.x / 2, top = solid.size.y / 2;
  const int quarter = std::max(2, (sides + 2) / 4);
  Outline profile;
  switch (solid.shape) {
    case Shape::Ball: AddArc(profile, {}, {radius, top}, -90, 90, std::max(2, sides / 2)); break;
    case Shape::Dome: AddArc(profile, {0, -top}, {radius, top * 2}, 0, 90, quarter); break;
    case Shape::Cone: return {{radius, -top}, {0, top}};
    default: {
      // A 1 by 2 pill gets round 0.5, with its arcs centred at heights -0.5 and 0.5. A cylinder's
      // single step makes a flat cut.
      const float round = std::min({solid.shape == Shape::Pill ? radius : solid.bevel, radius, top});
      const int steps = solid.shape == Shape::Pill ? quarter : 1;
      AddArc(profile, {radius - round, round - top}, Vector2(round), -90, 0, steps);
      AddArc(profile, {radius - round, top - round}, Vector2(round), 0, 90, steps);
    }
  }
  return profile;
}

Faces Torus(const Vector3& size, int sides) {
  // Size 1 by 0.2 gives a tube of 0.1 centred 0.4 from the axis. The cap at a quarter of the width
  // keeps the tube from crossing the axis.
  const float tube = std::min(size.y, size.x / 2) / 2;
  Outline profile;
  AddArc(profile, {size.x / 2 - tube, 0}, {tube, size.y / 2}, 0, 360, 6);
  return Revolve(profile, sides);
}

bool IsEar(const Outline& outline, Vector2 a, Vector2 b, Vector2 c) {
  const auto isInside = [&](Vector2 p) {
    return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
           Cross(a - c, p - c) >= 0;
  };
  return Cross(b - a, c - b) >= 0 && std::ranges::none_of(outline, isInside);
}

// Cuts an anticlockwise outline into triangles, ear by ear. Empty if it cannot.
std::vector<Outline> Triangulate(Outline outline) {
  std::vector<Outline> triangles;
  for (size_t i = 0; outline.size() > 2;) {
    const size_t count = outline.size();
    if (i == count) return {};
    const Vector2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
    if (IsEar(outline, a, b, c)) {
      triangles.push_back({a, b, c});
      // Starts again from 0, as a corner refused before may be an ear now.
      outline.erase(outline.begin() + std::exchange(i, 0));
    } else {
      ++i;
    }
  }
  return triangles;
}

// An outline in XY, given depth along Z.
Faces Extrude(Outline outline, float depth) {
  float area = 0;
  // Twice the signed area; below 0 the outline runs clockwise.
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);

  const float back = depth / 2, front = -back;
  Faces faces;
  for (const Outline& t : Triangulate(outline)) {
    faces.push_back({{t[2], front}, {t[1], front}, {t[0], front}});
    faces.push_back({{t[0], back}, {t[1], back}, {t[2], back}});
  }
  // Walls alone would hide the failure from AddLine, which reports an empty surface.
  if (faces.empty()) return faces;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
    faces.push_back({{a, front}, {b, front}, {b, back}, {a, back}});
  }
  return faces;
}

// A unit ramp that rises towards +Z.
Faces Wedge() {
  Faces faces = Extrude({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}}, 1);
  for (Face& face : faces) {
    // A quarter turn about Y, not a mirroring, so the faces still point outwards.
    for (Vector3& corner : face) corner = {-corner.z, corner.y, corner.x};
  }
  return faces;
}

// A unit star in XY that swells towards its middle.
Faces Star(int tips) {
  const auto rim = [&](int i) { return Vector3(OnCircle(90 + 180.f * i / tips) * (i % 2 ? 0.26f : 0.5f), 0); };
  Faces faces;
  for (int i = 0; i < tips * 2; ++i) {
    faces.push_back({{0, 0, -0.5f}, rim(i + 1), rim(i)});
    faces.push_back({{0, 0, 0.5f}, rim(i), rim(i + 1)});
  }
  return faces;
}

Faces Untapered(const Solid& solid) {
  const Vector3& size = solid.size;
  const auto scaled = [](Faces faces, const Vector3& scale) { return Scale(faces, scale), faces; };
  // Shapes scaled by this already have their true width and height; only the depth is stretched.
  const Vector3 oval(1, 1, size.z / size.x);
  const int sides = solid.sides.value_or(solid.shape == Shape::Star ? 5 : solid.shape == Shape::Disc ? 16 : 10);
  switch (solid.shape) {
    case Shape::Box: return Box(size, solid.bevel);
    case Shape::Wedge: return scaled(Wedge(), size);
    case Shape::Roof: return scaled(Extrude({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}, 1), size);
    case Shape::Star: return scaled(Star(sides), size);
    case Shape::Torus: return scaled(Torus(size, sides), oval);
    case Shape::Quad: return scaled({{{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}}}, size);
    // Runs inwards, which puts the outside on top.
    case Shape::Disc: return scaled(Revolve({{0.5f, 0}, {0, 0}}, sides), size);
    case Shape::Extrude: return Extrude(solid.points, size.x);
    case Shape::Lathe: return Lathe(solid.points, sides);
    default: return scaled(Lathe(Profile(solid, sides), sides), oval);
  }
}

void Taper(Face& face, const Solid& solid) {
  // Flat shapes have no height to divide by.
  if (solid.taper == Vector2(1) || solid.size.y <= 0) return;
  for (Vector3& corner : face) {
    // Goes from 0 at the bottom to 1 at the top: with height 2 and a taper of 0.5, a corner at y 0
    // scales by 0.75.
    const Vector2 scale = Lerp(Vector2(1), solid.taper, corner.y / solid.size.y + 0.5f);
    corner *= Vector3(scale.x, 1, scale.y);
  }
}

void DropRepeatedCorners(Face& face) {
  face.erase(std::unique(face.begin(), face.end(), Near), face.end());
  // std::unique compares neighbours only, so the closing pair needs its own test.
  if (face.size() > 1 && Near(face.front(), face.back())) face.pop_back();
}

}  // namespace

Vector3 AreaVector(const Face& face) {
  Vector3 sum(0);
  for (size_t i = 2; i < face.size(); ++i) sum += glm::cross(face[i - 1] - face[0], face[i] - face[0]);
  return sum;
}

// The shapes above are written for the general case, so poles, tips and absent bevels leave faces without area.
std::vector<Face> FacesOf(const Solid& solid) {
  Faces faces = Untapered(solid);
  for (Face& face : faces) {
    // Taper comes first: a taper of 0 pulls the top corners together, and they must then be
    // merged.
    Taper(face, solid);
    DropRepeatedCorners(face);
  }
  std::erase_if(faces, [](const Face& face) { return glm::length(AreaVector(face)) < 1e-10f; });
  return faces;
}

}  // namespace Engine

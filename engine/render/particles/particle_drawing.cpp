// How a ParticleSystem shows its particles: squares as one mesh, models as instances.

#include <cmath>

#include "engine/render/particles/particle_system.h"

namespace Engine {
namespace {

// Spans a unit square centred on the particle: uv (0, 0) lands at (-0.5, -0.5) and (1, 1) at (0.5,
// 0.5) before the placement is applied. Corners are stored already placed, so all squares can
// share one mesh and one draw item.
void AddSquare(Mesh& mesh, const Matrix4& placement, const Color& color) {
  const uint32_t bytes = color.ToBytes();
  const auto corner = [&](Vector2 uv) { return Vertex{placement * Vector4(uv - 0.5f, 0, 1), uv, bytes}; };
  mesh.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

// Turns a particle that faces -Z, with its length along Y.
Quaternion Orientation(ParticleSystem::Facing facing, const Particle& particle, const Vector3& velocity,
                       const DrawList& list) {
  using Facing = ParticleSystem::Facing;
  switch (facing) {
    case Facing::Tumbling: return AngleAxis(particle.angle, particle.axis);
    case Facing::Flat: return Euler(90, particle.angle, 0);
    case Facing::Velocity: {
      // The angle on screen from the camera's up to the velocity. Moving straight right gives
      // atan2(-1, 0), which is -90 degrees; moving up gives 0.
      const float heading = std::atan2(-glm::dot(velocity, list.right()), glm::dot(velocity, list.up()));
      return list.rotation() * AngleAxis(glm::degrees(heading), kForward);
    }
    default: return list.rotation() * AngleAxis(particle.angle, kForward);
  }
}

}  // namespace

Matrix4 ParticleSystem::Placement(const Particle& particle, const Matrix4& space, float scale,
                                  const DrawList& list) const {
  // Size takes the object's scale here because Compose is given only the position from `space`,
  // not its scaling.
  const float size = particle.size * scale * Sample(sizeOverLife, particle.age(), 1.f);
  // The velocity has a w of 0, so that the object's own position does not shift it.
  return Compose(space * Vector4(particle.position, 1),
                 Orientation(facing, particle, space * Vector4(particle.velocity, 0), list),
                 {size, size * stretch, size});
}

void ParticleSystem::Draw(DrawList& list) {
  if (particles_.empty()) return;
  const Matrix4 space = simulationSpace == Space::Local ? transform().localToWorld() : Matrix4(1);
  const float scale = std::abs(transform().lossyScale().x);
  // The item keeps the address of squares_, so the mesh can be cleared and filled after the item
  // is made.
  DrawItem item = ItemFor(model ? *model->MeshFor() : squares_, Matrix4(1));
  squares_.Clear();
  for (const Particle& particle : particles_) {
    const Matrix4 placement = Placement(particle, space, scale, list);
    const Color tint = particle.color * Sample(colorOverLife, particle.age(), kWhite);
    if (model) {
      item.localToWorld = placement;
      // Instances carry their tint in the item; squares carry it in their vertices, and their item
      // keeps the renderer's colour.
      item.color = color * tint;
      list.Add(item);
    } else {
      AddSquare(squares_, placement, tint);
    }
  }
  if (!model) list.Add(item);
}

}  // namespace Engine

#pragma once

#include "engine/render/renderer.h"
#include "engine/render/ribbon.h"

namespace Engine {

// Shows where its object has just been. The trail starts at the object, and afresh each time it is enabled.
class TrailRenderer : public Renderer, public RibbonStyle {
 public:
  static void Describe(Fields<TrailRenderer>& fields);

  void Clear();

  // The newest first.
  std::span<const Vector3> points() const { return points_; }

  float time = 0.3f;  // seconds of game time that a point lasts
  float minVertexDistance = 0.1f;

 private:
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(DrawList& list) override;
  void DropExpired(double oldest);

  std::vector<Vector3> points_;
  std::vector<double> times_;
  Mesh ribbon_;
};

}  // namespace Engine

#pragma once

#include "engine/render/renderer.h"
#include "engine/render/ribbon.h"

namespace Engine {

// Shows a line through points in world space.
class LineRenderer : public Renderer, public RibbonStyle {
 public:
  static void Describe(Fields<LineRenderer>& fields);

  std::vector<Vector3> positions;

 private:
  void Draw(DrawList& list) override;

  Mesh ribbon_;
};

}  // namespace Engine

#pragma once

#include "engine/render/renderer.h"
#include "engine/render/ribbon.h"

namespace Engine {

// Shows a line through points.
class LineRenderer : public Renderer, public RibbonStyle {
 public:
  static void Describe(Fields<LineRenderer>& fields);

  std::vector<Vector3> positions;
  bool useWorldSpace = true;

 private:
  void Draw(DrawList& list) override;

  std::vector<Vector3> worldPoints_;
  Mesh ribbon_;
};

}  // namespace Engine

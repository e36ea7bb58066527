#include "engine/render/line_renderer.h"

namespace Engine {

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
  fields.Inherit<Renderer>()
      .Inherit<RibbonStyle>()
      .Add("positions", &LineRenderer::positions)
      .Add("useWorldSpace", &LineRenderer::useWorldSpace);
}

void LineRenderer::Draw(DrawList& list) {
  worldPoints_.clear();
  for (const Vector3& point : positions)
    worldPoints_.push_back(useWorldSpace ? point : transform().TransformPoint(point));
  BuildRibbon(ribbon_, worldPoints_, *this, list.forward());
  list.Add(ItemFor(ribbon_, Matrix4(1)));
}

}  // namespace Engine

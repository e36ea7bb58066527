/*
 * Builds the ribbon afresh at each draw and adds it with an identity matrix, as its points are in
 * world space.
 */
#include "engine/render/line_renderer.h"

namespace Engine {

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
  fields.Inherit<Renderer>().Inherit<RibbonStyle>().Add("positions", &LineRenderer::positions);
}

void LineRenderer::Draw(DrawList& list) {
  BuildRibbon(ribbon_, positions, *this, list.forward());
  list.Add(ItemFor(ribbon_, Matrix4(1)));
}

}  // namespace Engine

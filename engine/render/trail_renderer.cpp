#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"

namespace Engine {

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
  fields.Inherit<Renderer>()
      .Inherit<RibbonStyle>()
      .Add("time", &TrailRenderer::time)
      .Add("minVertexDistance", &TrailRenderer::minVertexDistance);
}

void TrailRenderer::Clear() {
  points_.clear();
  times_.clear();
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  Clear();
}

// The first point follows the object, and is left behind once it is far enough from the second.
void TrailRenderer::LateUpdate() {
  if (points_.size() < 2 || glm::distance(points_[0], points_[1]) >= minVertexDistance) {
    points_.emplace(points_.begin());
    times_.emplace(times_.begin());
  }
  points_[0] = transform().position();
  times_[0] = Time::time();
  DropExpired(Time::time() - std::max(time, 0.f));
}

// The last point slides towards the one before it, so that the tail shrinks smoothly.
void TrailRenderer::DropExpired(double oldest) {
  while (points_.size() > 1 && times_.back() < oldest) {
    const size_t next = points_.size() - 2;
    if (times_[next] > oldest) {
      const auto expired = static_cast<float>((oldest - times_.back()) / (times_[next] - times_.back()));
      points_.back() = Lerp(points_.back(), points_[next], expired);
      times_.back() = oldest;
    } else {
      points_.pop_back();
      times_.pop_back();
    }
  }
}

void TrailRenderer::Draw(DrawList& list) {
  BuildRibbon(ribbon_, points_, *this, list.forward());
  list.Add(ItemFor(ribbon_, Matrix4(1)));
}

}  // namespace Engine

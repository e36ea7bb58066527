/*
 * Picks a child, reports it and lets a PanelSpring scroll it to the middle of the clip region.
 * ScrollView calls Recenter when it comes to rest, and takes its bounds from reach(). CenterOn and
 * Recenter need a ScrollView on the object or above it.
 */
#include "engine/ui/scrolling/center_on_child.h"

#include <cmath>

#include "engine/ui/scrolling/panel_spring.h"
#include "engine/ui/scrolling/wrap_layout.h"

namespace Engine {

void CenterOnChild::Describe(Fields<CenterOnChild>& fields) {
  fields.Add("springStrength", &CenterOnChild::springStrength).Method("Recenter", &CenterOnChild::Recenter);
}

void CenterOnChild::CenterOn(Transform& child) {
  ScrollView& view = *GetComponentInParent<ScrollView>(true);
  const Vector2 gap =
      CenterOf(view.panel().localRect()) - Vector2(view.transform().InverseTransformPoint(child.position()));
  Vector3 target = view.transform().localPosition();
  // With the clip middle at 300 and the child at 500, the gap is -200 and the panel moves by that
  // much.
  target[view.axis()] += gap[view.axis()];
  view.DisableSpring();
  PanelSpring::Begin(view.sceneObject(), target, springStrength).onFinished.Add(this, [this] { onFinished.Fire(); });
  centered_ = child.sceneObject();
  onCenter.Fire(child.sceneObject());
}

void CenterOnChild::Recenter() {
  ScrollView& view = *GetComponentInParent<ScrollView>(true);
  // Momentum would still carry the content on, so the child to pick lies that far back: a middle
  // of 300 and 100 units to go give 200.
  const float aim = CenterOf(view.panel().localRect())[view.axis()] - view.TakeMomentum();
  Transform* nearest = nullptr;
  float least = INFINITY;
  ForEachCandidate([&](Transform& child, Vector2 position) {
    const float distance = std::abs(position[view.axis()] - aim);
    if (distance >= least) return;
    least = distance;
    nearest = &child;
  });
  if (nearest) CenterOn(*nearest);
}

Rect CenterOnChild::reach() const {
  std::optional<Rect> box;
  ForEachCandidate([&](Transform&, Vector2 at) { box = Enclosing(box.value_or(Rect{at.x, at.y}), {at.x, at.y}); });
  return box.value_or(Rect());
}

void CenterOnChild::Start() {
  // A child centred before the start is kept.
  if (!centered_) Recenter();
}

// The children that a wrap layout has culled are only out of view.
void CenterOnChild::ForEachCandidate(FunctionRef<void(Transform&, Vector2)> visit) const {
  const Transform& space = GetComponentInParent<ScrollView>(true)->transform();
  const bool takesInactive = static_cast<bool>(GetComponent<WrapLayout>());
  for (int i = 0; i < transform().childCount(); ++i) {
    Transform& child = transform().GetChild(i);
    if (takesInactive || child.sceneObject().activeSelf()) visit(child, space.InverseTransformPoint(child.position()));
  }
}

}  // namespace Engine

/*
 * Moves a panel a share of the remaining way each frame, through Panel::Scroll, so the clip region
 * stays in place.
 */
#include "engine/ui/scrolling/panel_spring.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/layout/panel.h"

namespace Engine {
namespace {

constexpr float kArrivalDistance = 0.5f;

}  // namespace

PanelSpring& PanelSpring::Begin(SceneObject& object, const Vector3& target, float strength) {
  const Ref<PanelSpring> found = object.GetComponent<PanelSpring>();
  PanelSpring& spring = found ? *found : object.AddComponent<PanelSpring>();
  spring.target_ = target;
  spring.strength_ = strength;
  // Drops listeners of an earlier target; callers add theirs after Begin.
  spring.onFinished.Clear();
  spring.setEnabled(true);
  return spring;
}

void PanelSpring::Update() {
  const Vector2 left = target_ - Vector2(transform().localPosition());
  const bool arrives = glm::length(left) < kArrivalDistance;
  // The share allows for frame time: strength 10 over 0.1 s covers 1 - 1/e, about 63%.
  GetComponent<Panel>()->Scroll(arrives ? left : left * (1 - std::exp(-strength_ * Time::unscaledDeltaTime())));
  if (!arrives) return;
  // Disabled before the signal, so that a listener may begin a new spring.
  setEnabled(false);
  onFinished.Fire();
}

}  // namespace Engine

#include "engine/ui/animators/property_animators.h"

#include "engine/ui/widgets/widget.h"

namespace Engine {
namespace {

std::vector<Ref<LookAnimator>> newlyEnabled;

}  // namespace

void LookAnimator::ShowNewlyEnabled() {
  for (size_t i = 0; i < newlyEnabled.size(); ++i) {
    const Ref<LookAnimator> animator = newlyEnabled[i];
    if (animator && animator->isActiveAndEnabled()) Guard([&] { animator->Sample(animator->factor(), false); });
  }
  newlyEnabled.clear();
}

// Not at once: whoever enabled it may yet set its ends from the current value.
void LookAnimator::OnEnable() { newlyEnabled.emplace_back(this); }

float AlphaAnimator::value() const {
  const Ref<Area> area = GetComponent<Area>();
  return area ? area->alpha() : 1;
}

void AlphaAnimator::setValue(const float& alpha) {
  if (const Ref<Area> area = GetComponent<Area>()) area->setAlpha(alpha);
}

// The widget fills the area above, so that anchors beneath it hold on to the same rectangle as without it.
void AlphaAnimator::Wake() {
  if (GetComponent<Area>()) return;
  const Vector3 position = transform().localPosition();
  Widget& widget = sceneObject().AddComponent<Widget>();
  widget.SetAnchor(Anchor::Fill);
  widget.setOffset(position);
}

Color ColorAnimator::value() const { return GetComponent<Widget>()->color(); }
void ColorAnimator::setValue(const Color& color) { GetComponent<Widget>()->setColor(color); }

Vector3 PositionAnimator::value() const {
  const Ref<Area> area = GetComponent<Area>();
  return area ? area->offset() : transform().localPosition();
}

void PositionAnimator::setValue(const Vector3& position) {
  const Ref<Area> area = GetComponent<Area>();
  area ? area->setOffset(position) : transform().setLocalPosition(position);
}

}  // namespace Engine

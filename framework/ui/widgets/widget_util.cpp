#include "framework/ui/widgets/widget_util.h"

#include <algorithm>

#include "engine/ui/animators/value_animator.h"
#include "engine/ui/layout/panel.h"
#include "engine/ui/scrolling/scroll_view.h"

namespace Orvane::WidgetUtil {

using namespace Engine;

namespace {

constexpr float kNegligibleSquaredOffset = 0.1f;

template <class T>
std::optional<std::vector<Ref<T>>> Gather(const SceneObject& root) {
  std::vector<Ref<T>> found = root.GetComponentsInChildren<T>();
  if (found.empty()) return std::nullopt;
  return found;
}

void RoundPosition(Transform& transform) {
  const Vector3 position = transform.localPosition();
  transform.setLocalPosition(Vector3(RoundToInt(position.x), RoundToInt(position.y), position.z));
}

}  // namespace

std::optional<std::vector<Ref<ValueAnimator>>> GetTweeners(const SceneObject& root) {
  auto animators = Gather<ValueAnimator>(root);
  const auto endTime = [](const Ref<ValueAnimator>& animator) { return animator->delay + animator->duration; };
  if (animators) std::ranges::stable_sort(*animators, std::greater(), endTime);
  return animators;
}

std::optional<std::vector<Ref<Area>>> GetWidgetRects(const SceneObject& root) { return Gather<Area>(root); }

void CenterOn(ScrollView& scrollView, const Vector3& point) {
  Panel& panel = scrollView.panel();
  const Vector2 toMiddle = CenterOf(panel.localRect()) - Vector2(panel.transform().InverseTransformPoint(point));
  panel.Scroll(toMiddle * Vector2(scrollView.canMoveHorizontally(), scrollView.canMoveVertically()));

  const Vector2 backInBounds = scrollView.ConstrainOffset();
  panel.Scroll(backInBounds);
  if (glm::dot(backInBounds, backInBounds) > kNegligibleSquaredOffset) RoundPosition(panel.transform());
}

void CenterOn(ScrollView& scrollView, const Transform& target) { CenterOn(scrollView, target.position()); }

void SetAllActive(std::span<const Ref<SceneObject>> objects, bool active) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace Orvane::WidgetUtil

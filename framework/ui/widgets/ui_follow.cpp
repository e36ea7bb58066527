#include "framework/ui/widgets/ui_follow.h"

#include "engine/ui/layout/ui_root.h"

namespace Orvane {

using namespace Engine;

void UIFollowBase::Describe(Fields<UIFollowBase>& fields) {
  fields.Add("cam3D", &UIFollowBase::cam3D).Add("cam2D", &UIFollowBase::cam2D);
}

void UIFollowBase::Init(Ref<Camera> worldCamera, Ref<Camera> uiCamera) {
  cam3D = worldCamera;
  cam2D = uiCamera;
  Follow();  // it may be drawn before its first update
}

void UIFollowBase::Follow() {
  if (!cam3D) cam3D = Camera::main();
  if (!cam2D) cam2D = UiRoot::CameraFor(sceneObject().layer());
  const std::optional<Vector3> point = followedPoint();
  if (!point || !cam3D || !cam2D) return;

  transform().setPosition(cam2D->ViewportToWorldPoint(cam3D->WorldToViewportPoint(*point)));
  transform().setLocalPosition({glm::floor(Vector2(transform().localPosition())), 0});
}

}  // namespace Orvane

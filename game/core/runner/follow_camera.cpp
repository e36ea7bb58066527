#include "game/core/runner/follow_camera.h"

#include "engine/core/time.h"
#include "game/core/track/game_util.h"

using namespace Engine;

namespace {

Vector3 OnDiagonal(const Vector3& point) { return GameUtil::PointAtDistance(GameUtil::CalcDistance(point)); }

}  // namespace

void FollowCamera::Describe(Fields<FollowCamera>& fields) {
  fields.Add("camDampingForward", &FollowCamera::camDampingForward)
      .Add("camDampingBackward", &FollowCamera::camDampingBackward)
      .Add("camDampingSuperJump", &FollowCamera::camDampingSuperJump);
}

void FollowCamera::Attach(Transform& camera) {
  cam = camera;
  camPosOffset = camera.position();
}

void FollowCamera::Follow(const Vector3& runner, bool isFlying) {
  const Vector3 target = OnDiagonal(runner);
  if (!isFlying && target.x > lastCamPos.x) return Approach(target, Time::deltaTime() * camDampingBackward);
  Approach(target, Time::deltaTime() * (isFlying ? camDampingSuperJump : camDampingForward));
  lastCamPos = target;
}

void FollowCamera::SnapTo(const Vector3& runner) {
  lastCamPos = OnDiagonal(runner);
  Approach(lastCamPos, 1);
}

void FollowCamera::Approach(const Vector3& target, float fraction) {
  cam->setPosition(Lerp(cam->position(), target + camPosOffset, fraction));
}

/*
 * Projects the runner onto the track's diagonal, eases the camera towards that point and adds a
 * step aside for a runner beyond the band. Follow chooses the damping by the way the target moves,
 * while SnapTo goes there at once; both place the camera through Approach. Attach must come first,
 * as it supplies the camera and its offset.
 */
#include "game/core/runner/follow_camera.h"

#include <cmath>

#include "engine/core/time.h"
#include "game/core/track/game_util.h"

using namespace Engine;

namespace {

Vector3 OnDiagonal(const Vector3& point) { return GameUtil::PointAtDistance(GameUtil::CalcDistance(point)); }

}  // namespace

void FollowCamera::Describe(Fields<FollowCamera>& fields) {
  fields.Add("camDampingForward", &FollowCamera::camDampingForward)
      .Add("camDampingBackward", &FollowCamera::camDampingBackward)
      .Add("camDampingSuperJump", &FollowCamera::camDampingSuperJump)
      .Add("camSideBand", &FollowCamera::camSideBand);
}

void FollowCamera::Attach(Transform& camera) {
  cam = camera;
  camPosOffset = camera.position();
  alongTrack = side = {};
}

void FollowCamera::Follow(const Vector3& runner, bool isFlying) {
  const Vector3 target = OnDiagonal(runner);
  side = Beyond(runner);
  // Forward is towards a smaller x. A step back is followed at its own damping and leaves
  // lastCamPos alone.
  if (!isFlying && target.x > lastCamPos.x) return Approach(target, Time::deltaTime() * camDampingBackward);
  Approach(target, Time::deltaTime() * (isFlying ? camDampingSuperJump : camDampingForward));
  lastCamPos = target;
}

void FollowCamera::SnapTo(const Vector3& runner) {
  lastCamPos = OnDiagonal(runner);
  side = Beyond(runner);
  Approach(lastCamPos, 1);
}

// The step aside is added after the damping, so that a runner beyond the band keeps its place on the screen.
void FollowCamera::Approach(const Vector3& target, float fraction) {
  alongTrack = Lerp(alongTrack, target, fraction);
  cam->setPosition(alongTrack + camPosOffset + side);
}

Vector3 FollowCamera::Beyond(const Vector3& runner) const {
  const Vector3 aside = runner - OnDiagonal(runner);
  const float offset = std::sqrt(aside.x * aside.x + aside.z * aside.z);
  if (offset <= camSideBand) return {};
  // Keeps only the part beyond the band: an offset of 4 with a band of 2.83 leaves 1.17, about
  // 0.29 of aside.
  return Vector3(aside.x, 0, aside.z) * ((offset - camSideBand) / offset);
}

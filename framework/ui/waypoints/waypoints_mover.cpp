#include "framework/ui/waypoints/waypoints_mover.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace Orvane::Waypoints {

using namespace Engine;

namespace {

// A path without length has no part that could use up a frame's time.
constexpr int kMostPartsInAStep = 64;

}  // namespace

void WaypointsMover::Describe(Fields<WaypointsMover>& fields) {
  fields.Add("pathData", &WaypointsMover::pathData)
      .Add("path", &WaypointsMover::path)
      .Add("startWaypoint", &WaypointsMover::startWaypoint)
      .Add("loopType", &WaypointsMover::loopType)
      .Add("destroyWhenFinished", &WaypointsMover::destroyWhenFinished)
      .Add("alignToDirection", &WaypointsMover::alignToDirection)
      .Add("rotationOffset", &WaypointsMover::rotationOffset)
      .Add("useFlipX", &WaypointsMover::useFlipX)
      .Add("useFlipY", &WaypointsMover::useFlipY)
      .Add("speed", &WaypointsMover::speed_);
}

void WaypointsMover::Go(Ref<Path> newPath, int startWaypointIndex) {
  Go(newPath, newPath->waypoints.empty() ? nullptr : newPath->waypoints.at(startWaypointIndex));
}

void WaypointsMover::Go(Ref<Path> newPath, Ref<Transform> waypoint) {
  path = newPath;
  startWaypoint = waypoint;
  Run();
}

void WaypointsMover::Run() {
  delay_.Kill();
  if (!path || path->waypoints.empty()) return StopRunning();
  StartRunning();
  passedWaypointsCount_ = 0;
  nextPartTime_ = 0;
  targetIndex_ = path->GetIndex(startWaypoint);
  transform().setPosition(path->CapturePosition(this, targetIndex_));
  if (!WaitAtWaypoint()) LeaveWaypoint();
}

void WaypointsMover::Pause() {
  isPaused_ = true;
  UpdateHold();
  OnPause();
}

void WaypointsMover::Resume() {
  isPaused_ = false;
  UpdateHold();
  OnResume();
}

void WaypointsMover::setSpeed(float speed) {
  speed_ = speed;
  UpdateHold();
  if (!(speed > 0)) return;
  const double stretch = std::exchange(timedSpeed_, speed) / double{speed};
  pathPartStartTime_ += (1 - stretch) * (now() - pathPartStartTime_);
  pathPartAllTime_ *= stretch;
}

void WaypointsMover::Wake() {
  startScale_ = transform().localScale();
  setSpeed(speed_);
  if (path) Run();
}

void WaypointsMover::SetRotationAngle(float angle) { transform().setRotation(AngleAxis(angle, kForward)); }
void WaypointsMover::UpdatePoint(const Vector3& point) { transform().setPosition(point); }
double WaypointsMover::clock() const { return Time::time(); }

void WaypointsMover::Step() {
  if (!isRunning_ || isPaused_) return;
  if (!path) return StopRunning();
  if (!MoveAlongPart() && !WaitAtWaypoint()) LeaveWaypoint();
  if (!isRunning_) return;
  Face();
  Flip();
}

void WaypointsMover::UpdateHold() {
  const bool shouldHold = isPaused_ || !(speed_ > 0);
  if (std::exchange(isHeld_, shouldHold) == shouldHold) return;
  if (!shouldHold) pathPartStartTime_ += clock() - pauseTime_;
  pauseTime_ = clock();
}

// False once the part is over.
bool WaypointsMover::MoveAlongPart() {
  const double elapsed = now() - pathPartStartTime_;
  const bool isOver = elapsed > pathPartAllTime_ || pathPartAllTime_ == 0;
  PlaceAt(isOver ? 1 : static_cast<float>(elapsed / pathPartAllTime_));
  if (isOver) nextPartTime_ = elapsed - pathPartAllTime_;
  return !isOver;
}

void WaypointsMover::PlaceAt(float fraction) {
  const Vector3 point = path->GetPoint(this, fraction);
  direction_ = Normalized(point - transform().position());
  UpdatePoint(point);
}

void WaypointsMover::Face() {
  if (!alignToDirection || direction_ == Vector3(0)) return;
  const float angle = std::abs(glm::degrees(std::atan2(direction_.y, direction_.x)));
  SetRotationAngle((direction_.y > 0 ? angle : -angle) + rotationOffset);
}

void WaypointsMover::Flip() {
  for (const auto& [axis, isUsed] : {std::pair(0, useFlipX), std::pair(1, useFlipY)}) {
    Vector3 scale = transform().localScale();
    if (!isUsed || scale[axis] * direction_[axis] * (startScale_[axis] < 0 ? -1 : 1) >= 0) continue;
    scale[axis] = -scale[axis];
    transform().setLocalScale(scale);
  }
}

// False when the waypoint has no delay.
bool WaypointsMover::WaitAtWaypoint() {
  if (!path->HasDelay(targetIndex_)) return false;
  StopRunning();
  delay_ = Tweens::DelayedCall(this, path->GetDelay(targetIndex_), [this] {
    if (!path) return;
    StartRunning();
    LeaveWaypoint();
  });
  return true;
}

void WaypointsMover::LeaveWaypoint() {
  for (int parts = 0; parts < kMostPartsInAStep; ++parts) {
    if (!TakeNextWaypoint()) return Finish();
    if (loopType == LoopType::Loop && !path->isClosed && IsAtFirstWaypoint() && path->waypointsCount() > 1) {
      transform().setPosition(path->CapturePosition(this, 0));
    } else {
      StartPart();
      if (MoveAlongPart()) break;
    }
    if (WaitAtWaypoint()) return;
  }
  if (passedWaypointsCount_ > 1 || !alignToDirection) return;
  direction_ = Normalized(path->GetPoint(this, 0.01f) - transform().position());
  Face();
}

// False when the run is over instead.
bool WaypointsMover::TakeNextWaypoint() {
  const bool hasComeRound = path->isClosed && IsAtFirstWaypoint() && passedWaypointsCount_ > 0;
  if (loopType == LoopType::Once && (hasComeRound || IsAtLastWaypoint())) return false;
  if (loopType == LoopType::PingPong) TurnAroundIfDue();
  const int count = path->waypointsCount();
  previousTargetIndex_ = targetIndex_;
  targetIndex_ = (targetIndex_ + (isForwardDirection_ ? 1 : count - 1)) % count;
  ++passedWaypointsCount_;
  return true;
}

void WaypointsMover::TurnAroundIfDue() {
  if (!isForwardDirection_) {
    isForwardDirection_ = IsAtFirstWaypoint();
  } else if (IsAtLastWaypoint() || (IsAtFirstWaypoint() && passedWaypointsCount_ > 0)) {
    isForwardDirection_ = false;
  }
}

void WaypointsMover::Finish() {
  StopRunning();
  onFinished.Fire(*this);
  if (destroyWhenFinished && isAlive()) sceneObject().Destroy();
}

void WaypointsMover::StartPart() {
  path->StartNextPart(this, previousTargetIndex_, targetIndex_, isForwardDirection_);
  pathPartAllTime_ = path->GetLength(this, previousTargetIndex_, targetIndex_, isForwardDirection_) / timedSpeed_;
  pathPartStartTime_ = now() - std::exchange(nextPartTime_, 0);
}

}  // namespace Orvane::Waypoints

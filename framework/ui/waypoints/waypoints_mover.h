#pragma once

#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "framework/ui/waypoints/path.h"
#include "framework/ui/waypoints/path_data.h"

namespace Orvane::Waypoints {

enum class LoopType { Once, Loop, PingPong };

// Carries its object along a path at a steady speed. It turns and flips within the XY plane.
class WaypointsMover : public Engine::Behaviour {
 public:
  static constexpr float INITIAL_SPEED = 0.139139f;

  static void Describe(Engine::Fields<WaypointsMover>& fields);

  void Go(Engine::Ref<Path> newPath, int startWaypointIndex = 0);
  void Go(Engine::Ref<Path> newPath, Engine::Ref<Engine::Transform> waypoint);
  void Run();

  void Pause();
  void Resume();
  bool IsPaused() const { return isPaused_; }
  bool isRunning() const { return isRunning_; }

  // World units a second. A change leaves the mover where it is, and at 0 or less it stands still.
  float speed() const { return speed_; }
  void setSpeed(float speed);

  // Of the last step.
  const Engine::Vector3& direction() const { return direction_; }

  bool IsAtFirstWaypoint() const { return targetIndex_ == 0; }
  bool IsAtLastWaypoint() const { return !path->isClosed && targetIndex_ == path->waypointsCount() - 1; }

  std::optional<PathData> pathData;
  Engine::Ref<Path> path;
  Engine::Ref<Engine::Transform> startWaypoint;
  LoopType loopType = LoopType::Loop;
  bool destroyWhenFinished = false;
  bool alignToDirection = false;
  float rotationOffset = 0;  // degrees
  bool useFlipX = false;
  bool useFlipY = false;

  // At the end of a run that plays once.
  Engine::Signal<WaypointsMover&> onFinished;

 protected:
  void Wake() override;

  virtual void StartRunning() { isRunning_ = true; }
  virtual void StopRunning() { isRunning_ = false; }
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void SetRotationAngle(float angle);
  virtual void UpdatePoint(const Engine::Vector3& point);

  // Seconds of game time.
  virtual double clock() const;

  void Step();

 private:
  void Update() override { Step(); }

  // The clock, as it stood when a pause or a speed of 0 began to hold the mover.
  double now() const { return isHeld_ ? pauseTime_ : clock(); }
  void UpdateHold();

  bool MoveAlongPart();
  void PlaceAt(float fraction);
  void Face();
  void Flip();

  bool WaitAtWaypoint();
  void LeaveWaypoint();
  bool TakeNextWaypoint();
  void TurnAroundIfDue();
  void Finish();
  void StartPart();

  float speed_ = INITIAL_SPEED;
  float timedSpeed_ = INITIAL_SPEED;  // the last speed above 0, by which the part is timed
  Engine::Vector3 direction_{0};
  Engine::Vector2 startScale_{1};
  int previousTargetIndex_ = 0;
  int targetIndex_ = 0;
  int passedWaypointsCount_ = 0;
  bool isRunning_ = false;
  bool isPaused_ = false;
  bool isHeld_ = false;
  bool isForwardDirection_ = true;
  double pathPartStartTime_ = 0;
  double pathPartAllTime_ = 0;
  double nextPartTime_ = 0;  // by how much the last step overran its part
  double pauseTime_ = 0;
  Engine::Tween delay_;
};

}  // namespace Orvane::Waypoints

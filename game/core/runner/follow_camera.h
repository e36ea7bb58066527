#pragma once

#include "engine/scene/scene_object.h"

// Keeps the camera level with the runner along the track's diagonal. It follows no height, and no side step within
// the band where the road lies; a runner who strays beyond it, as after a missed turn, is followed sideways at once.
class FollowCamera {
 public:
  static void Describe(Engine::Fields<FollowCamera>& fields);

  // The camera's present place is the one for a runner at the origin.
  void Attach(Engine::Transform& camera);

  void Follow(const Engine::Vector3& runner, bool isFlying);
  void SnapTo(const Engine::Vector3& runner);

  Engine::Transform& transform() const { return *cam; }

 private:
  void Approach(const Engine::Vector3& target, float fraction);
  Engine::Vector3 Beyond(const Engine::Vector3& runner) const;

  // Shares of the way that is left, per second.
  float camDampingForward = 2;
  float camDampingBackward = 0.5f;
  float camDampingSuperJump = 6;
  // Half the width of the band, in grid units square to the diagonal; the road keeps within |x + z| <= 4.
  float camSideBand = 2.83f;

  Engine::Ref<Engine::Transform> cam;
  Engine::Vector3 camPosOffset;
  Engine::Vector3 lastCamPos;  // the furthest target so far
  Engine::Vector3 alongTrack;  // the point of the diagonal that the camera is level with now
  Engine::Vector3 side;        // the camera's present step aside, beyond the band
};

#pragma once

#include "engine/scene/scene_object.h"

// Keeps the camera level with the runner along the track's diagonal. It follows neither height nor side steps.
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

  // Shares of the way that is left, per second.
  float camDampingForward = 2;
  float camDampingBackward = 0.5f;
  float camDampingSuperJump = 6;

  Engine::Ref<Engine::Transform> cam;
  Engine::Vector3 camPosOffset;
  Engine::Vector3 lastCamPos;  // the furthest target so far
};

#pragma once

#include "engine/scene/transform.h"

// Where the runner is heading: one of the grid's four directions, the swing of its body into it after a turn, and the
// pull back towards the line that the turn's sign stands on.
class Steering {
 public:
  int currDir() const { return currDir_; }

  // Takes the direction from a rotation, and forgets the last turn.
  void Reset(const Engine::Quaternion& rotation);

  void Turn(Engine::Transform& runner, int direction, const Engine::Vector3& signPosition);

  // Advances the swing by one frame, and answers the unit vector to move along.
  Engine::Vector3 Steer(Engine::Transform& runner);

 private:
  int lateralAxis() const { return currDir_ % 2 == 1 ? 2 : 0; }

  void StartRotation(Engine::Transform& runner);
  void UpdateRotation(Engine::Transform& runner);
  float Align(Engine::Transform& runner) const;

  int currDir_ = 0;

  Engine::Quaternion rotationFrom, rotationTo;
  float rotationDuration = 0, rotationElapsed = 0;

  float alignTo = 0;        // the sign's centre line, on the lateral axis
  float alignToBound = 0;   // the nearest point of the band around it
  float alignDuration = 0;  // never runs down: any amount keeps the alignment on until the next turn
};

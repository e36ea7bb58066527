/*
 * Turns a sign's direction and position into the unit vector that the runner moves along. Turn
 * records the new direction, the body's swing and the line to come back to; Steer then advances
 * the swing each frame and mixes the sideways pull into the direction.
 */
#include "game/core/runner/steering.h"

#include <algorithm>

#include "engine/core/time.h"
#include "framework/foundation/math/quaternion_extension.h"
#include "game/core/constants.h"
#include "game/core/runner/character_config.h"

using namespace Engine;

// Starting from a fresh object zeroes both durations, which ends any swing and alignment.
void Steering::Reset(const Quaternion& rotation) {
  *this = {};
  currDir_ = Orvane::QuaternionExtension::ToDirIndex(rotation);
}

void Steering::Turn(Transform& runner, int direction, const Vector3& signPosition) {
  const CharacterConfig& config = CharacterConfig::instance();
  currDir_ = direction;
  StartRotation(runner);

  // lateralAxis depends on currDir_, so the new direction must be set before this.
  const float alignFrom = runner.position()[lateralAxis()];
  alignTo = signPosition[lateralAxis()];
  // With the sign at 3 and a bound of 0.2, a runner at 4 is drawn to 3.2, while one at 3.1 stays
  // at 3.1.
  alignToBound = glm::clamp(alignFrom, alignTo - config.alignBoundSize, alignTo + config.alignBoundSize);
  alignDuration = config.alignDurationLimit * std::min(1.f, std::abs(alignFrom - alignTo) / config.alignDistanceLimit);
}

void Steering::StartRotation(Transform& runner) {
  const CharacterConfig& config = CharacterConfig::instance();
  rotationFrom = runner.rotation();
  rotationTo = Constants::ROTATIONS[currDir_];
  rotationElapsed = 0;
  rotationDuration = config.rotationMethod == CharacterRotationType::Duration ? config.rotationDuration : 0;
  if (rotationDuration <= 0) runner.setRotation(rotationTo);
}

Vector3 Steering::Steer(Transform& runner) {
  if (rotationDuration > 0) UpdateRotation(runner);
  Vector3 direction = Constants::DIRECTIONS[currDir_];
  if (alignDuration > 0) direction[lateralAxis()] = Align(runner);
  // Normalizing lets the sideways pull bend the path without adding speed.
  return Normalized(direction);
}

void Steering::UpdateRotation(Transform& runner) {
  rotationElapsed += Time::deltaTime();
  const Quaternion blend = Lerp(rotationFrom, rotationTo, rotationElapsed / rotationDuration);
  // Only the yaw is kept, so the blend cannot tilt the runner.
  runner.setEulerAngles({0, EulerAngles(blend).y, 0});
  if (rotationElapsed > rotationDuration) rotationDuration = rotationElapsed = 0;
}

// The sideways share of the direction. Near enough to the band, the runner is put onto it instead.
float Steering::Align(Transform& runner) const {
  const CharacterConfig& config = CharacterConfig::instance();
  Vector3 position = runner.position();
  float& lateral = position[lateralAxis()];
  if (config.alignType == CharacterAlignType::Center) return (alignTo - lateral) * config.alignOffsetScale;

  // A bound of 0.2 gives 0.3. Within that distance the runner is placed on the target in one step,
  // instead of closing in ever more slowly.
  const float alignDistanceMin = 0.5f - config.alignBoundSize;
  if (std::abs(lateral - alignToBound) > alignDistanceMin) return (alignToBound - lateral) * config.alignOffsetScale;
  lateral = alignToBound;
  runner.setPosition(position);
  return 0;
}

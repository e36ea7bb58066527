#pragma once

#include "framework/foundation/singletons/singleton_so.h"

// After a turn the runner steers for the sign's centre line, or only for a band around it.
enum class CharacterAlignType { Center, Bound };

enum class CharacterRotationType { Immediatly, Duration };

// The runner's tuning, in cells and seconds. Speeds are those at speed scale 1.
struct CharacterConfig : Orvane::SingletonSO<CharacterConfig> {
  static void Describe(Engine::Fields<CharacterConfig>& fields);

  float speedScaleIncrAmount = 0.05f;  // at every turn
  float speedScaleIncrLimit = 4.15f;
  float deathZone = -8;     // the height at which a fall ends
  float controlLimit = -1;  // the height from which a fall cannot be stopped

  CharacterAlignType alignType = CharacterAlignType::Bound;
  float alignOffsetScale = 0.006f;  // steering gain
  float alignDurationLimit = 0.3f;
  float alignDistanceLimit = 0.4f;
  float alignBoundSize = 0.48f;  // half the width of the band around a turn sign's centre line
  CharacterRotationType rotationMethod = CharacterRotationType::Duration;
  float rotationDuration = 0.01f;

  bool useTailOffset = true;  // a ray down from the tail also counts as standing
  float tailOffset = 0.2f;
  float tailOffsetUp = 0.1373f;   // where the ray starts
  float tailOffsetDown = 0.284f;  // its length

  bool canDoubleJump = true;
  bool canJumpWhenFalling = true;   // after running off an edge
  bool canNormalJumpOnAir = false;  // such a jump counts as a first one
  bool resetFallSpeedOnGround = false;

  float speed = 3.1f;
  float speedLimit = 4.15f;
  float airSpeed = 3.15f;
  float airSpeedLimit = 3.7f;
  float jumpSpeed1 = 8.7f;
  float jumpSpeed2 = 8.8f;
  float fallSpeed = 42;  // gravity

  float superJumpDuration = 1.6f;
  float superJumpHeight = 2;
  int superJumpRotation = 1;  // full spins
};

#pragma once

#include "framework/foundation/math/quaternion_extension.h"
#include "game/core/objects/map_object_base.h"

// A track object that points somewhere.
class SignBase : public MapObjectBase {
 public:
  int GetDirectionIndex() const { return Orvane::QuaternionExtension::ToDirIndex(transform().rotation()); }
};

// Guards a corner of the run's first piece.
class SignWall : public SignBase {};

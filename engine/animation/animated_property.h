#pragma once

#include "engine/animation/rig.h"

namespace Engine {

// One thing that tracks drive. Its values are four numbers; a rotation's are those of its quaternion.
class AnimatedProperty {
 public:
  // Nothing when the object has no such property.
  static std::optional<AnimatedProperty> Find(SceneObject& object, const ClipTrack& track);

  bool isAlive() const { return holder_.isAlive(); }
  Vector4 Get() const;
  void Set(const Vector4& value) const;

  // Tracks key a rotation by its Euler angles.
  Vector4 ToKeyed(const Vector4& value) const;
  Vector4 FromKeyed(const Vector4& keyed) const;

  Vector4 Mix(const Vector4& from, const Vector4& to, float weight) const;

  bool operator==(const AnimatedProperty&) const = default;

 private:
  enum class Kind { Position, Rotation, Scale, Active, Field };

  AnimatedProperty(SceneObject& object, Kind kind) : object_(&object), holder_(object.handle()), kind_(kind) {}

  static std::optional<AnimatedProperty> FindField(Behaviour& behaviour, const ClipTrack& track);

  SceneObject* object_;
  Handle holder_;  // the object, or the behaviour that has the field
  Kind kind_;
  void* field_ = nullptr;
  size_t fieldSize_ = 0;  // bytes
  AnimatedFieldListener* listener_ = nullptr;
};

}  // namespace Engine

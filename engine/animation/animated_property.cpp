/*
 * Reads and writes one animated value of an object, be it a part of its transform, its active flag
 * or a behaviour's field, in a single form of four floats. Find resolves a track to such a value
 * once; Get, Mix and Set then work without looking names up again. A field is reached through a
 * raw pointer, so isAlive must hold before Get or Set is called.
 */
#include "engine/animation/animated_property.h"

#include <cstring>

namespace Engine {
namespace {

Vector4 Pack(const Quaternion& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
// The constructor takes w first, while the packed form keeps it last.
Quaternion Unpack(const Vector4& value) { return Quaternion(value.w, value.x, value.y, value.z); }

// 0 unless the type is one of these, each of which is nothing but floats.
template <class... Types>
size_t SizeAmong(const std::type_info& type) {
  // The types differ, so at most one term is not 0 and the sum is that type's size: float gives 4,
  // int gives 0.
  return ((type == typeid(Types) ? sizeof(Types) : 0) + ...);
}

}  // namespace

std::optional<AnimatedProperty> AnimatedProperty::Find(SceneObject& object, const ClipTrack& track) {
  if (track.component.empty()) {
    if (track.property == "position") return AnimatedProperty(object, Kind::Position);
    if (track.property == "rotation") return AnimatedProperty(object, Kind::Rotation);
    if (track.property == "scale") return AnimatedProperty(object, Kind::Scale);
    if (track.property == "active") return AnimatedProperty(object, Kind::Active);
  }
  // Also reached when no component is named and the property is none of the four above; the first
  // behaviour with a fitting field wins.
  for (const auto& behaviour : object.behaviours()) {
    if (const auto property = FindField(*behaviour, track)) return property;
  }
  return std::nullopt;
}

std::optional<AnimatedProperty> AnimatedProperty::FindField(Behaviour& behaviour, const ClipTrack& track) {
  const auto [instance, type] = behaviour.reflected();
  if (!track.component.empty() && track.component != type->name) return std::nullopt;
  const FieldInfo* field = type->FindField(track.property);
  const size_t size = field ? SizeAmong<float, Vector2, Vector3, Vector4, Color>(field->type->id) : 0;
  if (size == 0) return std::nullopt;

  AnimatedProperty property(behaviour.sceneObject(), Kind::Field);
  // Replaces the object's handle, since field_ points into the behaviour, which can be gone while
  // its object lives on.
  property.holder_ = behaviour.handle();
  property.field_ = field->locate(instance);
  property.fieldSize_ = size;
  property.listener_ = dynamic_cast<AnimatedFieldListener*>(&behaviour);
  return property;
}

Vector4 AnimatedProperty::Get() const {
  Vector4 value(0);
  switch (kind_) {
    case Kind::Position: return {object_->transform().localPosition(), 0};
    case Kind::Rotation: return Pack(object_->transform().localRotation());
    case Kind::Scale: return {object_->transform().localScale(), 0};
    case Kind::Active: return Vector4(object_->activeSelf() ? 1.0f : 0.0f);
    case Kind::Field: std::memcpy(static_cast<void*>(&value), field_, fieldSize_);
  }
  return value;
}

void AnimatedProperty::Set(const Vector4& value) const {
  switch (kind_) {
    case Kind::Position: return object_->transform().setLocalPosition(Vector3(value));
    case Kind::Rotation: return object_->transform().setLocalRotation(Unpack(value));
    case Kind::Scale: return object_->transform().setLocalScale(Vector3(value));
    case Kind::Active: return object_->SetActive(value.x >= 0.5f);
    case Kind::Field:
      // An unchanged value is not written, so the listener is not called for it.
      if (std::memcmp(field_, &value, fieldSize_) == 0) return;
      std::memcpy(field_, &value, fieldSize_);
      if (listener_) listener_->OnFieldAnimated();
  }
}

Vector4 AnimatedProperty::ToKeyed(const Vector4& value) const {
  return kind_ == Kind::Rotation ? Vector4(EulerAngles(Unpack(value)), 0) : value;
}

Vector4 AnimatedProperty::FromKeyed(const Vector4& keyed) const {
  return kind_ == Kind::Rotation ? Pack(Euler(Vector3(keyed))) : keyed;
}

Vector4 AnimatedProperty::Mix(const Vector4& from, const Vector4& to, float weight) const {
  // A flag has no halfway value, so it takes the new one at any weight, even 0.
  if (weight >= 1 || kind_ == Kind::Active) return to;
  return kind_ == Kind::Rotation ? Pack(Slerp(Unpack(from), Unpack(to), weight)) : Lerp(from, to, weight);
}

}  // namespace Engine

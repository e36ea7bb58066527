/*
 * Resolves clip tracks to properties of scene objects and writes sampled poses to them. AddClip
 * fills a list of targets that all clips share, and each clip keeps bindings that index into it.
 * Pose then writes either the clip's own targets or, during a fade, every living target through
 * Blend. Clips have to be added before they are posed, and before the rig has moved the object,
 * since rest values are read at that point.
 */
#include "engine/animation/rig.h"

#include <algorithm>

#include "engine/animation/animated_property.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

// The path from the root, else from any descendant.
SceneObject* FindObject(SceneObject& root, const std::string& path) {
  if (path == ".") return &root;
  Ref<Transform> found;
  root.Search([&](SceneObject& object) { return static_cast<bool>(found = object.transform().Find(path)); }, true);
  return found ? &found->sceneObject() : nullptr;
}

}  // namespace

struct Rig::Target {
  AnimatedProperty property;
  Vector4 rest;  // as tracks key it
  // As Get returns it, not in the keyed form that `rest` has.
  Vector4 fadeFrom;
};

// These are defaulted here because the vector of targets needs the complete Target, which the
// header only declares.
Rig::Rig() = default;
Rig::Rig(Rig&&) noexcept = default;
Rig::~Rig() = default;

void Rig::AddClip(const AnimationClip& clip, SceneObject& root) {
  // Added even if no track finds its object, so that clip numbers keep matching the order of the
  // calls.
  std::vector<Binding>& bindings = clips_.emplace_back();
  for (const ClipTrack& track : clip.tracks()) {
    const std::optional<size_t> target = FindTarget(clip, track, root);
    if (!target) continue;
    // Tracks that drive one property share a binding, in clip order, so that Sample can run them
    // over a single value.
    auto binding = std::ranges::find(bindings, *target, &Binding::target);
    if (binding == bindings.end()) binding = bindings.insert(binding, Binding{*target});
    binding->tracks.push_back(&track);
  }
}

std::optional<size_t> Rig::FindTarget(const AnimationClip& clip, const ClipTrack& track, SceneObject& root) {
  SceneObject* object = FindObject(root, track.path);
  if (!object) return std::nullopt;
  const std::optional<AnimatedProperty> property = AnimatedProperty::Find(*object, track);
  if (!property) {
    Log::Error("The clip \"{0}\" keys \"{1}\" on \"{2}\", which has no such number, vector or colour.", clip.name,
               track.property, object->name());
    return std::nullopt;
  }
  const size_t index = std::ranges::find(targets_, *property, &Target::property) - targets_.begin();
  // Rest is read once, at the first track to reach the property; later clips reuse it.
  if (index == targets_.size()) targets_.push_back({*property, property->ToKeyed(property->Get()), Vector4(0)});
  return index;
}

void Rig::BeginFade(float seconds) {
  // Even a fade of no length takes one pose, which returns the rest of the rig to rest.
  fadeLength_ = std::max(1e-6f, seconds);
  // With no length the time starts at the end, so the next Pose has weight 1 even if its `elapsed`
  // is 0.
  fadeTime_ = seconds > 0 ? 0 : fadeLength_;
  for (Target& target : targets_) {
    // Reads the present value, so a fade begun during another one carries on from the blended
    // pose.
    if (target.property.isAlive()) target.fadeFrom = target.property.Get();
  }
}

void Rig::Pose(size_t clip, float time, float elapsed) {
  if (isFading()) {
    fadeTime_ += elapsed;
    const float weight = fadeTime_ / fadeLength_;
    // The weight is already taken, so this last Blend still brings unkeyed targets to rest. Later
    // poses write only what the clip keys.
    if (weight >= 1) EndFade();
    return Blend(clips_[clip], time, weight);
  }
  for (const Binding& binding : clips_[clip]) {
    const AnimatedProperty& property = targets_[binding.target].property;
    if (property.isAlive()) property.Set(Sample(binding, time));
  }
}

Vector4 Rig::Sample(const Binding& binding, float time) const {
  const Target& target = targets_[binding.target];
  // Starting from rest each time keeps Add and Multiply tracks from piling up frame after frame.
  Vector4 keyed = target.rest;
  for (const ClipTrack* track : binding.tracks) track->Apply(time, keyed);
  return target.property.FromKeyed(keyed);
}

void Rig::Blend(const std::vector<Binding>& bindings, float time, float weight) {
  // Goes through the targets rather than the bindings, to reach those that this clip does not key.
  for (size_t i = 0; i < targets_.size(); ++i) {
    const auto& [property, rest, fadeFrom] = targets_[i];
    if (!property.isAlive()) continue;
    const auto binding = std::ranges::find(bindings, i, &Binding::target);
    const Vector4 pose = binding == bindings.end() ? property.FromKeyed(rest) : Sample(*binding, time);
    property.Set(property.Mix(fadeFrom, pose, weight));
  }
}

}  // namespace Engine

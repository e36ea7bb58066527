/*
 * Finds which events of a clip a stretch of play passed and fires each by name. Passes turns the
 * clip's wrap mode into one or two moments to look for, and the helpers above it test those
 * against the stretch in either direction. FireClipEvents settles the whole list before the first
 * call goes out.
 */
#include "engine/animation/clip_events.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// `to` counts and `from` normally does not, so stretches that meet share no moment: 1 to 2 covers
// 2, and 2 to 3 does not.
bool Covers(const ClipStretch& stretch, double moment) {
  if (moment == stretch.from) return stretch.includesFrom;
  return moment >= std::min(stretch.from, stretch.to) && moment <= std::max(stretch.from, stretch.to);
}

// Tries the latest repeat of the moment that the stretch has reached.
bool CoversRepeat(const ClipStretch& stretch, double moment, double period) {
  // With period 2, a stretch from 4 to 4.6 and moment 0.5 give 2.05 repeats, so 4.5 is tested.
  // Backwards, ceil picks the lowest repeat not below `to`.
  const double repeats = (stretch.to - moment) / period;
  if (stretch.to < stretch.from) return Covers(stretch, moment + std::ceil(repeats) * period);
  // A play from 0 has not passed the end of an earlier repeat.
  const bool isBeforeFirst = repeats < 0 && stretch.from == 0;
  // Without the check, a play from 0 to 0.1 with period 2 would take a moment of 2 back to 0 and
  // count it as passed.
  return !isBeforeFirst && Covers(stretch, moment + std::floor(repeats) * period);
}

bool Passes(const AnimationClip& clip, const ClipStretch& stretch, float time) {
  // An event at the end marks the finish of the play, so a backward play fires it on reaching 0.
  if (clip.wrapMode == WrapMode::Once && time >= clip.length()) {
    return stretch.to < stretch.from ? stretch.to <= 0 && (stretch.from > 0 || stretch.includesFrom)
                                     : stretch.to >= time && (stretch.from < time || stretch.includesFrom);
  }
  if (!clip.repeats() || clip.length() == 0) return Covers(stretch, time);
  // PingPong meets a moment again on the way back: with period 4, an event at 1 also falls at 3.
  return CoversRepeat(stretch, time, clip.period()) ||
         (clip.wrapMode == WrapMode::PingPong && CoversRepeat(stretch, clip.period() - time, clip.period()));
}

void Fire(const std::string& name, AnimationClip& clip, SceneObject& object) {
  for (const Ref<Behaviour>& behaviour : object.GetComponents<Behaviour>()) {
    if (!behaviour) continue;
    const Reflected reflected = behaviour->reflected();
    if (const MethodInfo* method = reflected.type->FindMethod(name)) Guard([&] { method->call(reflected.instance); });
  }
  object.Notify(&ClipEventListener::OnClipEvent, name, clip);
}

}  // namespace

void FireClipEvents(AnimationClip& clip, const ClipStretch& stretch, SceneObject& object) {
  // Names are copied because a handler may change clip.events, which would break a loop over it.
  std::vector<std::string> passed;
  for (const ClipEvent& event : clip.events) {
    if (Passes(clip, stretch, event.time)) passed.push_back(event.name);
  }
  for (const std::string& name : passed) Fire(name, clip, object);
}

}  // namespace Engine

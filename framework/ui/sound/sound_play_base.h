/*
 * Keeps one sound and passes Play and Stop for it to SoundUtil, leaving the moment to subclasses
 * and callers.
 */
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/ui/sound/sound_util.h"

namespace Orvane {

// A component with one sound.
class SoundPlayBase : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<SoundPlayBase>& fields) {
    fields.Add("target", &SoundPlayBase::target).Method("Play", &SoundPlayBase::Play);
  }

  // Play does not ask this itself; a caller that cares checks it first.
  virtual bool canPlay() const { return enabled(); }
  virtual void Play() { SoundUtil::Play(target); }
  virtual void Stop(float fadeOut) { SoundUtil::Stop(target, fadeOut); }

  SoundItemInfo target;
};

}  // namespace Orvane

/*
 * Compares moments of the component's life with the one chosen trigger and plays the inherited
 * sound on a match, so a single kind of moment is heard.
 */
#pragma once

#include "framework/ui/sound/sound_play_base.h"

namespace Orvane {

// Plays its sound at one moment of its life.
class SoundPlaySingle : public SoundPlayBase {
 public:
  enum class Trigger { None, OnAwake, OnStart, OnEnable, OnDisable };

  static void Describe(Engine::Fields<SoundPlaySingle>& fields) {
    fields.Inherit<SoundPlayBase>().Add("trigger", &SoundPlaySingle::trigger);
  }

  Trigger trigger = Trigger::OnAwake;

 private:
  void Wake() override {
    if (canPlay()) PlayOn(Trigger::OnAwake);
  }
  void Start() override {
    if (canPlay()) PlayOn(Trigger::OnStart);
  }
  // Unlike Wake and Start, these two do not ask canPlay, so the trigger alone decides.
  void OnEnable() override { PlayOn(Trigger::OnEnable); }
  void OnDisable() override { PlayOn(Trigger::OnDisable); }

  void PlayOn(Trigger moment) {
    if (trigger == moment) Play();
  }
};

}  // namespace Orvane

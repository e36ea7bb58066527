#pragma once

#include "framework/ui/sound/sound_play_event.h"
#include "game/core/run_events.h"

// The run's sounds. Any other state of the character ends the sound of its running.
class InGameSFX : public Orvane::SoundPlayEvent<InGameEffectType> {
 public:
  void OnEvent(InGameEffectType e) override {
    constexpr InGameEffectType kRun = InGameEffectType::CharacterRun;
    if (e != kRun && Engine::EnumName(e).starts_with("Character")) Stop(kRun, 0);
    Play(e);
  }
};

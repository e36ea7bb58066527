#pragma once

#include "framework/state/events/event_bus_extension.h"
#include "framework/ui/sound/sound_play_multi_base.h"

namespace Orvane {

// Answers the bus's events of the enum T with the sounds listed under their names, until its object is destroyed.
template <class T>
class SoundPlayEvent : public SoundPlayMultiBase<T> {
 public:
  virtual void OnEvent(T e) { this->Play(e); }

 protected:
  void OnAwake() override {
    EventBusSystem::EventBusExtension::BindUntilDestroy(this->sceneObject(), {this, &SoundPlayEvent::OnEvent});
  }
};

}  // namespace Orvane

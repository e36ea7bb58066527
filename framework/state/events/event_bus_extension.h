#pragma once

#include "engine/scene/scene_object.h"
#include "framework/foundation/scene/component_extension.h"
#include "framework/state/events/event_bus.h"

namespace Orvane::EventBusSystem {

// Holds the subscriptions that are tied to its scene object.
class EventBusSubscriberBase : public Engine::Behaviour {
 public:
  // Keeps the handler beside those given before, and subscribes it now if the subscriber is listening.
  void SetSubscribeCaller(std::string_view tag, const EventHandler& onEvent);

 protected:
  void SetSubscribed(bool subscribed) const;
  virtual bool isListening() const { return true; }

 private:
  std::vector<std::pair<std::string, EventHandler>> subscribeCallers_;
};

class EventBusDestroySubscriber : public EventBusSubscriberBase {
  void Wake() override { SetSubscribed(true); }
  void OnDestroy() override { SetSubscribed(false); }
};

// Its handlers hear nothing while its object is inactive, from the moment they are bound.
class EventBusDisableSubscriber : public EventBusSubscriberBase {
  void OnEnable() override { SetSubscribed(true); }
  void OnDisable() override { SetSubscribed(false); }
  bool isListening() const override { return isActiveAndEnabled(); }
};

namespace EventBusExtension {

template <class Subscriber>
Subscriber& GetOrAddComponent(Engine::SceneObject& go, std::string_view tag, const EventHandler& onEvent) {
  Subscriber& subscriber = *ComponentExtension::GetOrAddComponent<Subscriber>(go);
  subscriber.SetSubscribeCaller(tag, onEvent);
  return subscriber;
}

// BindUntilDestroy(sceneObject(), {this, &Class::OnEvent})
void BindUntilDestroy(Engine::SceneObject& go, const EventHandler& onEvent);
void BindUntilDestroy(Engine::SceneObject& go, std::string_view tag, const EventHandler& onEvent);

// Subscribed again whenever the object is activated.
void BindUntilDisable(Engine::SceneObject& go, const EventHandler& onEvent);
void BindUntilDisable(Engine::SceneObject& go, std::string_view tag, const EventHandler& onEvent);

}  // namespace EventBusExtension
}  // namespace Orvane::EventBusSystem

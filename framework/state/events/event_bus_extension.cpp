/*
 * Ties event handlers to the life or the active state of a scene object. Binding gets or adds a
 * subscriber component, which remembers tag and handler and replays the whole list to the bus when
 * its object wakes, is enabled, is disabled or is destroyed.
 */
#include "framework/state/events/event_bus_extension.h"

#include <algorithm>

#include "framework/state/events/event_bus_internal.h"

namespace Orvane::EventBusSystem {

void EventBusSubscriberBase::SetSubscribeCaller(std::string_view tag, const EventHandler& onEvent) {
  // The limit is not part of handler equality, so binding the same handler twice under one tag
  // still matches the stored pair below.
  std::pair caller{std::string(tag), onEvent.LimitedTo(*this)};
  // A subscriber that is not listening only stores the handler; its next enable subscribes it.
  if (isListening()) EventBus::Subscribe(tag, caller.second);
  if (std::ranges::count(subscribeCallers_, caller) == 0) subscribeCallers_.push_back(std::move(caller));
}

void EventBusSubscriberBase::SetSubscribed(bool subscribed) const {
  for (const auto& [tag, handler] : subscribeCallers_) {
    if (subscribed) {
      EventBus::Subscribe(tag, handler);
    } else if (EventBusInternal::IsExistInstance()) {
      EventBus::Unsubscribe(tag, handler);
    }
  }
}

namespace EventBusExtension {

void BindUntilDestroy(Engine::SceneObject& go, const EventHandler& onEvent) {
  BindUntilDestroy(go, DefaultTag, onEvent);
}

void BindUntilDestroy(Engine::SceneObject& go, std::string_view tag, const EventHandler& onEvent) {
  GetOrAddComponent<EventBusDestroySubscriber>(go, tag, onEvent);
}

void BindUntilDisable(Engine::SceneObject& go, const EventHandler& onEvent) {
  BindUntilDisable(go, DefaultTag, onEvent);
}

void BindUntilDisable(Engine::SceneObject& go, std::string_view tag, const EventHandler& onEvent) {
  GetOrAddComponent<EventBusDisableSubscriber>(go, tag, onEvent);
}

}  // namespace EventBusExtension
}  // namespace Orvane::EventBusSystem

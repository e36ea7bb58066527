/*
 * Forwards each static call to the one shared EventBusInternal, which owns the subscription
 * tables.
 */
#include "framework/state/events/event_bus.h"

#include "framework/state/events/event_bus_internal.h"

namespace Orvane::EventBusSystem {

void EventBus::Dispatch(std::string_view tag, Event action, const std::any& param) {
  EventBusInternal::instance().Dispatch(tag, action, param);
}

void EventBus::Subscribe(std::string_view tag, const EventHandler& eventCallback) {
  EventBusInternal::instance().Subscribe(tag, eventCallback);
}

void EventBus::Unsubscribe(std::string_view tag, const EventHandler& eventCallback) {
  EventBusInternal::instance().Unsubscribe(tag, eventCallback);
}

void EventBus::Clear() {
  // Subscriptions live only in the instance, so when there is none, nothing is left to drop.
  if (EventBusInternal::IsExistInstance()) EventBusInternal::instance().Clear();
}

}  // namespace Orvane::EventBusSystem

/*
 * Keeps plain handlers and parameter-taking handlers in separate tables, grouped by tag and
 * enumeration type. Subscribing and unsubscribing pick the table from the handler, while
 * dispatching calls the plain table first and the other only when a parameter is present. A group
 * stays in its table after its last handler leaves, until the tables are cleared.
 */
#include "framework/state/events/event_bus_internal.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/foundation/reflection/reflection_util.h"

namespace Orvane::EventBusSystem {

void EventBusInternal::Dispatch(std::string_view tag, Event action, const std::any& param) {
  const DictionaryKey key{std::string(tag), action.type};
  bool reached = CallAll(eventObservers_, key, action.value, param);
  if (param.has_value()) reached |= CallAll(eventWithParamObservers_, key, action.value, param);
  // A group that exists but is empty counts as reached, so the warning appears only if neither
  // table consulted has the group.
  if (reached) return;
  Engine::Log::Warning(
      "[ORVANE::EventBusInternal] {0}:: EventBus.Dispatch failed to send: (tag:{1}, action:{2}, param:{3})",
      "OnValueChanged", tag, action.name, ReflectionUtil::TextOf(param));
}

void EventBusInternal::Subscribe(std::string_view tag, const EventHandler& eventCallback) {
  auto& [places, vacated] = TableFor(eventCallback)[{std::string(tag), eventCallback.eventType()}];
  // An equal handler is overwritten, not skipped, since the new one may carry a different limit.
  if (const auto place = std::ranges::find(places, std::optional(eventCallback)); place != places.end()) {
    *place = eventCallback;
  } else if (vacated.empty()) {
    places.emplace_back(eventCallback);
  } else {
    // With A, B and C in places 0 to 2, removing A and adding D puts D in place 0, so it is called
    // before B.
    places[vacated.back()] = eventCallback;
    vacated.pop_back();
  }
}

void EventBusInternal::Unsubscribe(std::string_view tag, const EventHandler& eventCallback) {
  Table& table = TableFor(eventCallback);
  const auto group = table.find({std::string(tag), eventCallback.eventType()});
  if (group == table.end()) return;
  auto& [places, vacated] = group->second;
  const auto place = std::ranges::find(places, std::optional(eventCallback));
  if (place == places.end()) return;
  // Emptied, not erased, so the indices in `vacated` stay valid.
  place->reset();
  vacated.push_back(place - places.begin());
}

void EventBusInternal::Clear() {
  eventObservers_.clear();
  eventWithParamObservers_.clear();
}

bool EventBusInternal::CallAll(const Table& table, const DictionaryKey& key, int action, const std::any& param) {
  const auto group = table.find(key);
  if (group == table.end()) return false;
  const auto places = group->second.places;  // a copy, since handlers change the table
  for (const std::optional<EventHandler>& handler : places) {
    if (handler) (*handler)(action, param);
  }
  return true;
}

}  // namespace Orvane::EventBusSystem

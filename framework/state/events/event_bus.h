#pragma once

#include <string_view>

#include "engine/core/enum_names.h"
#include "framework/state/events/event_handler.h"

namespace Orvane::EventBusSystem {

inline constexpr std::string_view DefaultTag = "default";

// A member of any enumeration.
struct Event {
  template <class Enum>
  Event(Enum member) requires std::is_enum_v<Enum>
      : type(typeid(Enum)), value(static_cast<int>(member)), name(Engine::EnumName(member)) {}

  std::type_index type;
  int value;
  std::string_view name;
};

// Publish and subscribe, grouped by tag and enumeration. Main thread only.
class EventBus {
 public:
  // Calls the handlers that were subscribed when it began: the plain ones and then, if there is a parameter, those
  // that take one. A handler's exception ends the dispatch and passes to the caller.
  static void Dispatch(Event action, const std::any& param = {}) { Dispatch(DefaultTag, action, param); }
  static void Dispatch(std::string_view tag, Event action, const std::any& param = {});

  // An equal handler is subscribed only once.
  static void Subscribe(const EventHandler& eventCallback) { Subscribe(DefaultTag, eventCallback); }
  static void Subscribe(std::string_view tag, const EventHandler& eventCallback);
  static void Unsubscribe(const EventHandler& eventCallback) { Unsubscribe(DefaultTag, eventCallback); }
  static void Unsubscribe(std::string_view tag, const EventHandler& eventCallback);

  // Drops every subscription. It does not create the bus.
  static void Clear();
};

}  // namespace Orvane::EventBusSystem

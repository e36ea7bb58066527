#pragma once

#include "framework/foundation/singletons/singleton_mb.h"
#include "framework/state/events/event_bus.h"

namespace Orvane::EventBusSystem {

// One group of subscriptions.
struct DictionaryKey {
  auto operator<=>(const DictionaryKey&) const = default;

  std::string tag;
  std::type_index type;
};

// The bus behind the EventBus façade, which says what each operation does.
class EventBusInternal : public SingletonMB<EventBusInternal> {
 public:
  void Dispatch(Event action, const std::any& param = {}) { Dispatch(DefaultTag, action, param); }
  void Dispatch(std::string_view tag, Event action, const std::any& param = {});
  void Subscribe(const EventHandler& eventCallback) { Subscribe(DefaultTag, eventCallback); }
  void Subscribe(std::string_view tag, const EventHandler& eventCallback);
  void Unsubscribe(const EventHandler& eventCallback) { Unsubscribe(DefaultTag, eventCallback); }
  void Unsubscribe(std::string_view tag, const EventHandler& eventCallback);
  void Clear();

 private:
  // Handlers in the order of their places. A new one takes the place that was vacated last.
  struct Observers {
    std::vector<std::optional<EventHandler>> places;
    std::vector<size_t> vacated;
  };
  using Table = std::map<DictionaryKey, Observers>;

  // False when the table has never had the group.
  static bool CallAll(const Table& table, const DictionaryKey& key, int action, const std::any& param);

  Table& TableFor(const EventHandler& handler) {
    return handler.takesParam() ? eventWithParamObservers_ : eventObservers_;
  }

  Table eventObservers_;
  Table eventWithParamObservers_;
};

}  // namespace Orvane::EventBusSystem

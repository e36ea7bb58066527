#pragma once

#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <typeindex>

#include "engine/core/owner.h"

namespace Orvane::EventBusSystem {

// A handler of one enumeration's events: `void(Event)`, or `void(Event, const std::any& param)`. Write it as
// {this, &Class::OnEvent}, or give a plain function. The same function on the same object makes an equal handler.
// It is never called once its object is gone.
class EventHandler {
 public:
  template <class T, class Class, class Event, class... Param>
  EventHandler(T* object, void (Class::*method)(Event, Param...))
      : EventHandler(typeid(Event), object, CodeOf(method), sizeof...(Param) > 0,
                     Wrap<Event, Param...>(std::bind_front(method, object))) {}

  template <class Event, class... Param>
  EventHandler(void (*function)(Event, Param...))
      : EventHandler(typeid(Event), Engine::Owner::Process(), CodeOf(function), sizeof...(Param) > 0,
                     Wrap<Event, Param...>(function)) {}

  bool operator==(const EventHandler& other) const { return owner_ == other.owner_ && code_ == other.code_; }

  void operator()(int action, const std::any& param) const {
    if (owner_.isAlive() && limit_.isAlive()) call_(action, param);
  }

  // An equal handler that also falls silent with `limit`, which need never have woken to be destroyed.
  EventHandler LimitedTo(Engine::Owner limit) const {
    EventHandler limited = *this;
    limited.limit_ = limit;
    return limited;
  }

  std::type_index eventType() const { return eventType_; }
  bool takesParam() const { return takesParam_; }

 private:
  using Code = std::array<std::byte, 2 * sizeof(void*)>;
  using Call = std::function<void(int action, const std::any& param)>;

  EventHandler(std::type_index eventType, Engine::Owner owner, Code code, bool takesParam, Call call)
      : eventType_(eventType), owner_(owner), code_(code), takesParam_(takesParam), call_(std::move(call)) {}

  template <class Pointer>
  static Code CodeOf(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof(Code));
    Code code{};
    std::memcpy(code.data(), &pointer, sizeof pointer);
    return code;
  }

  template <class Event, class... Param, class Function>
  static Call Wrap(Function function) {
    return [function](int action, [[maybe_unused]] const std::any& param) {
      function(static_cast<Event>(action), static_cast<Param>(param)...);
    };
  }

  std::type_index eventType_;
  Engine::Owner owner_;
  Engine::Owner limit_ = owner_;
  Code code_;
  bool takesParam_;
  Call call_;
};

}  // namespace Orvane::EventBusSystem

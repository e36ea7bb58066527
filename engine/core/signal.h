#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/function_ref.h"
#include "engine/core/owner.h"

namespace Engine {

// Names one entry of a Signal.
enum class Connection : uint64_t { None };

// What every Signal does, whatever its arguments.
class SignalBase {
 public:
  SignalBase() = default;
  SignalBase(SignalBase&&) = default;
  SignalBase& operator=(SignalBase&&) = default;

  void Remove(Connection connection);
  void RemoveAll(Owner owner);
  void Clear();

 protected:
  struct Callback {
    virtual ~Callback() = default;
  };

  Connection Insert(Owner owner, std::unique_ptr<Callback> callback, bool once);
  void Visit(FunctionRef<void(Callback&)> call) const;

 private:
  struct List;
  // Shared with a firing in progress, which may outlive the signal.
  std::shared_ptr<List> list_;
};

// An ordered list of callbacks, each dropped with its owner. It may be changed, fired again or destroyed while it
// fires: an entry removed meanwhile is not called, and one added meanwhile waits for the next firing. An exception
// from one callback is logged and the others still run. Main thread only.
template <class... Args>
class Signal : public SignalBase {
 public:
  using Function = std::function<void(Args...)>;

  Connection Add(Owner owner, Function function) { return Connect(owner, std::move(function), false); }

  // The entry leaves the list just before its first call.
  Connection AddOnce(Owner owner, Function function) { return Connect(owner, std::move(function), true); }

  // Replaces every entry with this one.
  Connection Set(Owner owner, Function function) {
    Clear();
    return Add(owner, std::move(function));
  }

  // Add(this, &Screen::OnClick)
  template <class T, class Method>
  Connection Add(T* owner, Method method) requires std::is_member_function_pointer_v<Method> {
    return Add(owner, std::bind_front(method, owner));
  }

  void Fire(Args... args) const {
    Visit([&](Callback& callback) { static_cast<TypedCallback&>(callback).function(args...); });
  }

 private:
  struct TypedCallback : Callback {
    explicit TypedCallback(Function wrapped) : function(std::move(wrapped)) {}
    Function function;
  };

  Connection Connect(Owner owner, Function function, bool once) {
    return function ? Insert(owner, std::make_unique<TypedCallback>(std::move(function)), once) : Connection::None;
  }
};

}  // namespace Engine

#pragma once

#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature>
class FunctionRef;

// A borrowed callable, for a parameter that is called only before the function returns. It never allocates.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
 public:
  template <class Callable>
  FunctionRef(const Callable& callable) requires std::is_invocable_r_v<Result, const Callable&, Args...>
      : callable_(&callable), call_([](const void* erased, Args... args) -> Result {
        return (*static_cast<const Callable*>(erased))(std::forward<Args>(args)...);
      }) {}

  Result operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

 private:
  const void* callable_;
  Result (*call_)(const void*, Args...);
};

}  // namespace Engine

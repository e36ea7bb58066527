#pragma once

#include "engine/core/resources.h"

namespace Orvane {

// A configuration class with one instance, read on first use from "config/<class name>.json". A missing file silently
// gives the class's defaults; a bad one is logged and gives them too. Main thread only.
template <class T>
class SingletonSO {
 public:
  static T& instance() {
    if (!instance_) instance_ = new std::shared_ptr<T>(Read());
    return **instance_;
  }

  // Never loads.
  static bool IsExistInstance() { return instance_ != nullptr; }

 private:
  static std::shared_ptr<T> Read() {
    std::shared_ptr<T> config;
    Engine::Resources::LogDataError([&] { config = Engine::Resources::ReadConfig<T>(); });
    return config ? config : std::make_shared<T>();
  }

  // Never freed: the assets that it holds must not be released after the engine has shut down.
  static inline std::shared_ptr<T>* instance_ = nullptr;
};

}  // namespace Orvane

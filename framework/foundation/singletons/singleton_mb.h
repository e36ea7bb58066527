#pragma once

#include "engine/scene/scene_object.h"

namespace Orvane {
namespace Detail {

enum class SingletonLife { Process, Scene };

// The first active component that `isOfClass` accepts; failing that a new one, on an object of its own.
Engine::Behaviour& FindOrCreateSingleton(const Engine::BehaviourType& type, bool (*isOfClass)(Engine::Behaviour&),
                                         SingletonLife life);

template <class T, SingletonLife Life>
class ComponentSingleton : public Engine::Behaviour {
 public:
  // Main thread only, like everything in a scene.
  static T& instance() {
    if (!instance_) {
      const auto isOfClass = [](Engine::Behaviour& behaviour) { return dynamic_cast<T*>(&behaviour) != nullptr; };
      instance_ = static_cast<T&>(FindOrCreateSingleton(Engine::BehaviourType::Of<T>(), isOfClass, Life));
    }
    return *instance_;
  }

  // Never searches or creates, so it is safe while scenes are torn down.
  static bool IsExistInstance() { return static_cast<bool>(instance_); }

 private:
  static inline Engine::Ref<T> instance_;
};

}  // namespace Detail

// A component with one instance: the one in the scene, which ends with that scene, or else one that is created on
// first use and kept across scene loads.
template <class T>
class SingletonMB : public Detail::ComponentSingleton<T, Detail::SingletonLife::Process> {};

// The same, but a created instance ends with the scene too.
template <class T>
class SingletonMB2 : public Detail::ComponentSingleton<T, Detail::SingletonLife::Scene> {};

}  // namespace Orvane

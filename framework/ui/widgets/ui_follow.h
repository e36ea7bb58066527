#pragma once

#include <optional>

#include "engine/render/camera.h"

namespace Orvane {

// Keeps an element of the interface over a point of the 3D world, on whole units and at depth 0.
class UIFollowBase : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<UIFollowBase>& fields);

  void Init(Engine::Ref<Engine::Camera> worldCamera, Engine::Ref<Engine::Camera> uiCamera);

  // The main camera, and the interface's for the object's layer, unless they are set.
  Engine::Ref<Engine::Camera> cam3D, cam2D;

 protected:
  virtual std::optional<Engine::Vector3> followedPoint() const = 0;

 private:
  // Late, so that the world's camera has moved.
  void LateUpdate() override { Follow(); }
  void Follow();
};

// A target of one kind. Without cameras, Init takes the usual two.
template <class Target>
class UIFollow : public UIFollowBase {
 public:
  static void Describe(Engine::Fields<UIFollow>& fields) {
    fields.template Inherit<UIFollowBase>().Add("target", &UIFollow::target);
  }

  using UIFollowBase::Init;
  void Init(Target followed) { Init(followed, nullptr, nullptr); }
  void Init(Target followed, Engine::Ref<Engine::Camera> worldCamera, Engine::Ref<Engine::Camera> uiCamera) {
    target = followed;
    Init(worldCamera, uiCamera);
  }

  Target target{};
};

class UIFollowPosition : public UIFollow<Engine::Vector3> {
 private:
  std::optional<Engine::Vector3> followedPoint() const override { return target; }
};

// Stays where it is while it has no target.
class UIFollowTransform : public UIFollow<Engine::Ref<Engine::Transform>> {
 private:
  std::optional<Engine::Vector3> followedPoint() const override {
    return target ? std::optional(target->position()) : std::nullopt;
  }
};

}  // namespace Orvane

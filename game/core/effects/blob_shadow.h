#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

// Lays a shadow on the ground straight beneath its object, so that a jump can be judged. Over a gap there is none.
class BlobShadow : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<BlobShadow>& fields) {
    fields.Add("blob", &BlobShadow::blob).Add("reach", &BlobShadow::reach);
  }

 private:
  void LateUpdate() override {
    constexpr float kLift = 0.04f;  // clear of the road and the signs on it
    const Engine::Vector3 from = transform().position() + Engine::kUp * 0.1f;
    const std::optional<Engine::RaycastHit> ground = Engine::Physics::Raycast(from, -Engine::kUp, reach);
    blob->sceneObject().SetActive(ground.has_value());
    if (!ground) return;
    blob->setPosition(ground->point + Engine::kUp * kLift);
    blob->setLocalScale(Engine::Vector3(1 - ground->distance / reach));
  }

  Engine::Ref<Engine::Transform> blob;
  float reach = 5;  // the height at which it has shrunk to nothing
};

#pragma once

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

// A decoration that sinks through the credits, and starts again from the top.
class CreditObjectFall : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<CreditObjectFall>& fields) {
    fields.Add("speed", &CreditObjectFall::speed)
        .Add("maxY", &CreditObjectFall::maxY)
        .Add("minY", &CreditObjectFall::minY);
  }

 private:
  void Update() override {
    const Engine::Vector3 position = transform().localPosition();
    const float nextY = position.y - Engine::Time::deltaTime() * speed;
    transform().setLocalPosition({position.x, nextY < minY ? maxY : nextY, position.z});
  }

  float speed = 10;  // units a second
  float maxY = 1300;
  float minY = -1300;
};

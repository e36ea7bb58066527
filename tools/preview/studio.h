#pragma once

#include "engine/host/application.h"
#include "engine/host/headless_host.h"
#include "engine/render/camera.h"
#include "tools/preview/subject.h"

// Takes pictures of subjects, one at a time, in a running engine.
class Studio {
 public:
  struct Setup {
    std::vector<Engine::Vector2> views;  // the camera's pitch and yaw
    std::vector<int> frames{0};          // how long the subject has run, rising
    std::string clip;
    float height = 0;  // units seen from bottom to top; 0 fits the subject
    Engine::Color background;
  };

  Studio(Engine::Application& application, Setup setup) : application_(application), setup_(std::move(setup)) {}

  // One picture for each frame and view; a scene is seen through its own cameras.
  std::vector<std::shared_ptr<Engine::Texture>> Shoot(const Subject& subject);

 private:
  Engine::SceneObject& Place(const Subject& subject) const;
  Engine::Camera& AddCamera(Engine::SceneObject& stage, Engine::Vector2 view) const;

  Engine::Application& application_;
  const Setup setup_;
};

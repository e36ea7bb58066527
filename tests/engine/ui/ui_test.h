#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/layout/ui_root.h"
#include "tests/support/engine_test.h"

// An interface on a screen of 540x960, where one pixel is two units.
class UiTest : public EngineTest {
 protected:
  UiTest() { host.options.size = {540, 960}; }

  // Loads a root with these children, and lets them start.
  void LoadUi(const std::string& children) {
    LoadScene(R"({"objects": [{"name": "UI", "components": {"UiRoot": {"background": "#000000"}}, "children": [)" +
              children + "]}]}");
    Step();
  }

  template <class T>
  static T& Get(std::string_view name) {
    return *Engine::Scene::Find(name)->GetComponent<T>();
  }

  // The pixel at that point of the interface.
  static Engine::Vector2 At(float x, float y) { return Engine::Vector2(270, 480) + Engine::Vector2(x, y) / 2.0f; }
};

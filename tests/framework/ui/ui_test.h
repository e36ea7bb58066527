#pragma once

#include <gmock/gmock.h>

#include "engine/render/texture.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout/area.h"
#include "framework/ui/registration.h"
#include "tests/support/engine_test.h"

// An engine with the interface's classes, on a screen where a pixel is a unit, and with a few sprites and texts.
class UiTest : public EngineTest {
 protected:
  UiTest() {
    Orvane::RegisterUiClasses();
    host.options.size = {1080, 1920};
    assets.Write("text/Texts.csv", "KEY,en,de\n@HELLO,Hello,Hallo\n@BEST,Best {0},Rekord {0}\n@FLAG,Medal01,Medal02\n");
    assets.Write("sprites.json", R"({
      "Medal01": {"size": [10, 10], "page": "Page", "rect": [0, 0, 2, 2]},
      "Medal02": {"size": [20, 20], "page": "Page", "rect": [2, 0, 2, 2]},
      "Medal03": {"size": [30, 30], "page": "Page", "rect": [0, 2, 2, 2]}})");
    Engine::Texture page(4, 4);
    page.SetPixel(2, 3, {1, 0, 0, 1});  // the top left of Medal02
    assets.Write("textures/Page.png", page.EncodePng());
  }

  // Loads a scene of these objects beneath a root called "UI".
  void LoadUi(std::string_view objects) {
    LoadScene(R"({"objects": [{"name": "UI", "layer": "UI", "components": {"UiRoot": {"background": "#000000"}},
                               "children": [)" +
              std::string(objects) + "]}]}");
  }

  // Beneath "UI", active or not.
  static Engine::SceneObject& Named(std::string_view name) {
    const auto hasName = [&](Engine::SceneObject& object) { return object.name() == name; };
    return *Engine::Ref(Engine::Scene::Find("UI")->Search(hasName, true));
  }
  template <class T>
  static T& Get(std::string_view name) {
    return *Named(name).GetComponent<T>();
  }
  static bool IsShown(std::string_view name) { return Named(name).activeInHierarchy(); }

  void TapOn(std::string_view name) { Tap(Get<Engine::Area>(name).screenCenter()); }

  // Presses, and moves in equal steps, one a frame; the finger stays down.
  void Drag(Engine::Vector2 from, Engine::Vector2 distance, int steps) {
    TouchDown(from);
    for (int step = 1; step <= steps; ++step) TouchMove(from + distance * (static_cast<float>(step) / steps));
  }
};

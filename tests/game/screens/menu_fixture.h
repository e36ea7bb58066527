#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "framework/ui/screens/ui_navigation_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/panel_type.h"
#include "tests/support/engine_test.h"

// The real "Title" scene, with the game's own screens and templates.
class MenuTest : public EngineTest {
 protected:
  MenuTest();

  // Loads the title and waits until its screen takes input.
  void EnterTitle();

  // Pushes a screen and waits until it has opened and nothing blocks input.
  Engine::Ref<Orvane::UIPanelController> Open(std::string_view type);

  // False if that screen is not on top, open and taking input within a few seconds.
  bool WaitForTop(std::string_view type);

  // The first component of that type on an object of that name, on the top screen.
  template <class T>
  static Engine::Ref<T> OnTop(std::string_view name) {
    for (const Engine::Ref<T>& found : navigator().topPanel()->GetComponentsInChildren<T>()) {
      if (found->name() == name) return found;
    }
    return nullptr;
  }

  static Orvane::UINavigationController& navigator() { return *Orvane::UINavigationController::instance(); }
  static GameData& game() { return GameData::instance(); }
};

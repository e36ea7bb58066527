#pragma once

#include "game/core/scenes/scene_base.h"

// A scene that is all screens.
class MenuScene : public SceneBase {
  void OnAwake() override;
  void ProcApplicationResume() override;
};

class SceneSplash : public MenuScene {};
// While it waits for a tap, it makes the pools that a run draws from, one a frame, so that a run need not.
class SceneTitle : public MenuScene {
  void OnStart() override;
  Engine::Routine DoPreparePools();
};

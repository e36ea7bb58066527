#pragma once

#include "game/core/scenes/scene_base.h"

// A scene that is all screens.
class MenuScene : public SceneBase {
  void OnAwake() override;
  void ProcApplicationResume() override;
};

class SceneSplash : public MenuScene {};
class SceneTitle : public MenuScene {};

#pragma once

#include "game/core/scenes/scene_base.h"

// A scene that is all screens.
class MenuScene : public SceneBase {
  void OnAwake() override;
  void ProcApplicationResume() override;
};

class SceneSplash : public MenuScene {};
// While it waits for a tap, it does what the first frames of a run would otherwise do, a piece of it a frame: it makes
// the pools that a run draws from, reads the track pieces, loads the run's templates and reads the worlds' backdrops.
class SceneTitle : public MenuScene {
  void OnStart() override;
  Engine::Routine DoPrepareRun();
};

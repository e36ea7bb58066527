#include "game/core/scenes/menu_scenes.h"

#include "engine/scene/templates.h"
#include "game/core/data/game_data.h"
#include "game/core/effects/background_control.h"
#include "game/core/g.h"
#include "game/core/scenes/scene_game.h"
#include "game/core/track/track_library.h"
#include "game/core/track/track_window.h"

using namespace Engine;

void MenuScene::OnAwake() { GameData::instance().UpdateSound(); }

// An advert pauses the application too, and its screen carries on from there by itself.
void MenuScene::ProcApplicationResume() {
  if (!G::isOpenedAds) SceneBase::ProcApplicationResume();
}

void SceneTitle::OnStart() { StartRoutine(DoPrepareRun()); }

// What was done once is not done again when the title comes back.
Routine SceneTitle::DoPrepareRun() {
  for (size_t pool = 0; TrackWindow::PreparePool(pool); ++pool) co_yield NextFrame();
  for (size_t piece = 0; TrackLibrary::ReadAhead(piece); ++piece) co_yield NextFrame();
  for (const std::string& name : TrackLibrary::TemplatesOfReadPieces()) {
    TrackWindow::PrepareOtherPool(name);
    co_yield NextFrame();
  }
  for (const std::string& name : SceneGame::TemplatesOfARun()) {
    Templates::Load(name);
    co_yield NextFrame();
  }
  for (int worldId = 1; worldId <= 4; ++worldId) {
    BackgroundControl::ReadPictures(worldId);
    co_yield NextFrame();
  }
}

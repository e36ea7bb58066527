#include "game/core/scenes/menu_scenes.h"

#include "game/core/data/game_data.h"
#include "game/core/g.h"
#include "game/core/track/track_window.h"

using namespace Engine;

void MenuScene::OnAwake() { GameData::instance().UpdateSound(); }

// An advert pauses the application too, and its screen carries on from there by itself.
void MenuScene::ProcApplicationResume() {
  if (!G::isOpenedAds) SceneBase::ProcApplicationResume();
}

void SceneTitle::OnStart() { StartRoutine(DoPreparePools()); }

Routine SceneTitle::DoPreparePools() {
  for (size_t pool = 0; TrackWindow::PreparePool(pool); ++pool) co_yield NextFrame();
}

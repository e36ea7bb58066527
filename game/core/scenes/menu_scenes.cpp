#include "game/core/scenes/menu_scenes.h"

#include "game/core/data/game_data.h"
#include "game/core/g.h"

void MenuScene::OnAwake() { GameData::instance().UpdateSound(); }

// An advert pauses the application too, and its screen carries on from there by itself.
void MenuScene::ProcApplicationResume() {
  if (!G::isOpenedAds) SceneBase::ProcApplicationResume();
}

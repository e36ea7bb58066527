/*
 * Passes the runner's touch during play to the obstacle, which reports the hit and, if breakable,
 * goes back to its pool.
 */
#include "game/core/objects/obstacles.h"

#include "game/core/game.h"
#include "game/core/runner/character_control.h"

void ObstacleBase::OnTriggerEnter(Engine::Collider& other) {
  if (IsRunner(other) && Game::character->isPlaying()) OnAction();
}

void ObstacleBreakable::OnAction() {
  Game::character->OnHitObstacle();
  Release();
}

void ObstacleUnbreakable::OnAction() { Game::character->OnHitObstacle(); }

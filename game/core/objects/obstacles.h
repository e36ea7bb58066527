#pragma once

#include "engine/physics/collider.h"
#include "game/core/objects/map_object_base.h"

// A trigger that acts when the runner touches it in play.
class ObstacleBase : public MapObjectBase, public Engine::TriggerListener {
 protected:
  virtual void OnAction() {}

 private:
  void OnTriggerEnter(Engine::Collider& other) override;
};

// Kills the runner and is gone, also after a continue.
class ObstacleBreakable : public ObstacleBase {
  void OnAction() override;
};

// Kills the runner and stays.
class ObstacleUnbreakable : public ObstacleBase {
  void OnAction() override;
};

#pragma once

#include "engine/scene/scene_object.h"

// One offer of the result screen. The screen hides every slot, asks which can be used, and shows and initialises those
// that it chooses. Whenever it comes to the top it reloads them.
class ResultSlotBase : public Engine::Behaviour {
 public:
  // It gives coins, so a draw to spend them on is offered beside it.
  virtual bool isReward() const { return false; }
  // Asked at most once, since it may count or draw lots.
  virtual bool CanUse() { return true; }

  virtual void Init() {}
  virtual void Reload() {}
  virtual void Show() { sceneObject().SetActive(true); }
  virtual void Hide() { sceneObject().SetActive(false); }
};

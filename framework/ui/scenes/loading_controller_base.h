#pragma once

#include "engine/core/callback.h"
#include "engine/scene/scene_object.h"

namespace Orvane {

enum class LoadingState { Opening, Opened, Closing, Closed };

// The curtain that covers the screen while a scene changes. It is Opened when it covers everything. The base has no
// animation, and answers at once.
class LoadingControllerBase : public Engine::Behaviour {
 public:
  LoadingState state() const { return state_; }

  // `callback` runs when the curtain has come to rest.
  virtual void Init(LoadingState state, Engine::Callback<> callback) {
    state_ = state;
    callback();
  }

 protected:
  LoadingState state_ = LoadingState::Opening;
};

}  // namespace Orvane

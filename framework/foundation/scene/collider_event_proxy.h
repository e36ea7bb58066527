/*
 * Passes the engine's trigger callbacks on to two callback lists, which Describe declares under
 * their own names.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/callback_list.h"

namespace Orvane {

// Runs authored actions when something enters or leaves its object's trigger.
class ColliderEventProxy : public Engine::Behaviour, public Engine::TriggerListener {
 public:
  static void Describe(Engine::Fields<ColliderEventProxy>& fields) {
    fields.Add("onTriggerEnter", &ColliderEventProxy::onTriggerEnter)
        .Add("onTriggerExit", &ColliderEventProxy::onTriggerExit);
  }

  Engine::CallbackList onTriggerEnter;
  Engine::CallbackList onTriggerExit;

 private:
  // Fire gets no argument, so the collider that entered is not passed on to the actions.
  void OnTriggerEnter(Engine::Collider&) override { onTriggerEnter.Fire(); }
  void OnTriggerExit(Engine::Collider&) override { onTriggerExit.Fire(); }
};

}  // namespace Orvane

#pragma once

#include "game/core/signs/sign_action_base.h"

// A tap turns the runner the way it points. The extra "1" makes it a checkpoint.
class SignTurn : public SignActionBase, public ISerializableMapObject {
 public:
  static void Describe(Engine::Fields<SignTurn>& fields) {
    fields.Inherit<SignActionBase>().Add("checkPoint", &SignTurn::checkPoint);
  }

  std::string GetSerializedData() const override { return isCheckPoint ? "1" : "0"; }
  void ApplySerializedData(std::string_view data) override { isCheckPoint = data == "1"; }

  bool isCheckPoint = false;

 private:
  Engine::Ref<Engine::SceneObject> checkPoint;
};

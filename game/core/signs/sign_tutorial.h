#pragma once

#include "engine/physics/collider.h"
#include "game/core/signs/sign_base.h"

enum class SignTutorialType { SlowAndMessage, BlockInput, BlockInputAndAction };

// Opens the tutorial's slow motion when the runner enters it, once. Its extra is its type's number.
class SignTutorial : public SignBase, public ISerializableMapObject, public Engine::TriggerListener {
 public:
  static void Describe(Engine::Fields<SignTutorial>& fields) { fields.Add("type", &SignTutorial::type); }

  std::string GetSerializedData() const override { return std::to_string(static_cast<int>(type)); }
  void ApplySerializedData(std::string_view data) override;

  SignTutorialType type = SignTutorialType::SlowAndMessage;

 private:
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;
  Engine::Routine DeactivateSoon();
};

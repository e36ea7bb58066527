#pragma once

#include "engine/core/number_text.h"
#include "game/core/signs/sign_base.h"

enum class SignGizmoType { Start = 1, End };

// Marks the start or the end of a piece. The builder takes the markers out, so none stands in a run.
class SignGizmo : public SignBase, public ISerializableMapObject {
 public:
  static void Describe(Engine::Fields<SignGizmo>& fields) { fields.Add("type", &SignGizmo::type); }

  std::string GetSerializedData() const override { return std::to_string(static_cast<int>(type)); }

  void ApplySerializedData(std::string_view data) override {
    if (const std::optional<int> number = Engine::ParseInt(data)) type = static_cast<SignGizmoType>(*number);
  }

  SignGizmoType type = SignGizmoType::Start;
};

#pragma once

#include "engine/ui/controls/button.h"

// The overlay that asks for a tap during the tutorial's slow motion, and takes it in place of the action button.
class Tutorial : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<Tutorial>& fields) { fields.Add("btn", &Tutorial::btn); }

  void Show() { sceneObject().SetActive(true); }
  void Hide() { sceneObject().SetActive(false); }

 private:
  void Wake() override { btn->onClick.Add(this, &Tutorial::OnClickScreen); }
  void OnClickScreen();

  Engine::Ref<Engine::Button> btn;
};

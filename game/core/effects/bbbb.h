#pragma once

#include "framework/foundation/scene/template_util.h"

// A debug button's action: drops a copy of the template "CCCC" into the scene.
class BBBB : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<BBBB>& fields) {
    fields.Add("anchorBL", &BBBB::anchorBL).Add("anchorTR", &BBBB::anchorTR).Method("OnClick", &BBBB::OnClick);
  }

  void OnClick() {
    if (const auto copy = Orvane::TemplateUtil::Instantiate("CCCC"))
      copy->transform().setLocalScale(Engine::Vector3(1));
  }

 private:
  Engine::Ref<Engine::SceneObject> anchorBL, anchorTR;
};

/*
 * Steps through the pages one at a time and loads the Game scene from the last. UpdatePage alone
 * matches the view to pageIndex, so a change of the index must be followed by it.
 */
#include "game/screens/hud/panel_tutorial.h"

#include "framework/foundation/scene/scene_object_extension.h"

using namespace Engine;

void PanelTutorial::Describe(Fields<PanelTutorial>& fields) {
  fields.Inherit<PanelBase>().Add("pages", &PanelTutorial::pages);
  fields.Add("btnNext", &PanelTutorial::btnNext).Add("btnPlay", &PanelTutorial::btnPlay);
}

void PanelTutorial::OnAwake() {
  btnNext->onClick.Add(this, &PanelTutorial::OnClick_Next);
  btnPlay->onClick.Add(this, &PanelTutorial::OnClick_Play);
  UpdatePage();
}

void PanelTutorial::UpdatePage() {
  Orvane::SceneObjectExtension::ToggleItems(pages, pageIndex);
  // Of three pages, index 2 is the last, since 2 + 1 reaches 3. Play then replaces Next, which
  // keeps the index from running past the end.
  const bool isLast = pageIndex + 1 >= std::ssize(pages);
  btnNext->sceneObject().SetActive(!isLast);
  btnPlay->sceneObject().SetActive(isLast);
}

void PanelTutorial::OnClick_Next() {
  ++pageIndex;
  UpdatePage();
}

void PanelTutorial::OnClick_Play() { navigationController->ChangeScene("Game", false); }

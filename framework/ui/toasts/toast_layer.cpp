/*
 * Builds the container for toasts and keeps the list of those on show. Show copies a template,
 * pushes the older toasts down and hands the new one a callback, through which it is removed when
 * it ends. Clear cuts that callback off instead, so no removal follows.
 */
#include "framework/ui/toasts/toast_layer.h"

#include "engine/core/log.h"
#include "engine/ui/layout/add_child.h"
#include "engine/ui/layout/panel.h"
#include "framework/ui/toasts/toast_message.h"

namespace Orvane {

using namespace Engine;

namespace {

void MoveBy(SceneObject& object, const Vector3& distance) {
  object.transform().setLocalPosition(object.transform().localPosition() + distance);
}

}  // namespace

ToastLayer& ToastLayer::Create(SceneObject& uiRoot, int depth) {
  SceneObject& panel = SceneObject::Create("_PanelToastMessage", uiRoot.transform());
  panel.AddComponent<Panel>().setDepth(depth);
  SceneObject& container = SceneObject::Create("_Container", panel.transform());
  container.AddComponent<Widget>().SetAnchor(Anchor::Fill);
  return container.AddComponent<ToastLayer>();
}

void ToastLayer::Show(std::string_view message, const SceneObject& original) {
  if (!original.GetComponent<ToastMessage>()) return Log::Error("\"{0}\" has no ToastMessage.", original.name());

  SceneObject& object = AddUiChild(sceneObject(), original);
  // The copy is shifted by the template's own position, so the template decides where a new toast
  // stands.
  MoveBy(object, original.transform().localPosition());
  const Ref<ToastMessage> toast = object.GetComponent<ToastMessage>();
  // Done before the new toast joins the list, so that it stays put itself. With heights of 100,
  // the first of three toasts ends up 200 lower.
  for (const Ref<ToastMessage>& older : toasts_) {
    if (older) MoveBy(older->sceneObject(), -kUp * toast->height);
  }
  toasts_.push_back(toast);
  toast->SetMessage(message);
  toast->Show({this, [this, toast] { Remove(toast); }});
}

void ToastLayer::Clear() {
  // The list is emptied before any toast is stopped, so it holds none of them while Stop runs.
  for (const Ref<ToastMessage>& toast : std::exchange(toasts_, {})) {
    if (toast) toast->Stop();
  }
}

// The toast is taken by value because erasing it drops the list's own reference. The others keep
// their places.
void ToastLayer::Remove(Ref<ToastMessage> toast) {
  std::erase(toasts_, toast);
  toast->Stop();
  toast->sceneObject().Destroy();
}

}  // namespace Orvane

/*
 * Sets up the scale, size, layer and camera of an interface and draws its panels. While enabled, a
 * root stands in the shared `roots` list, sorted by camera order, which all(), CameraFor and
 * FitAllToScreen go through. Submit answers to the root's own camera: it first prepares the
 * panels, then draws them from back to front.
 */
#include "engine/ui/layout/ui_root.h"

#include <algorithm>

#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout/add_child.h"
#include "engine/ui/text/glyph_cache.h"

namespace Engine {
namespace {

constexpr float kWorldHeight = 2;
constexpr float kCameraReach = 20;  // world units before and behind the root, for screens and the models in them

std::vector<UiRoot*> roots;

}  // namespace

void UiRoot::Describe(Fields<UiRoot>& fields) {
  fields.Inherit<Panel>().Add("cameraOrder", &UiRoot::cameraOrder).Add("background", &UiRoot::background);
  fields.Add("camera", &UiRoot::camera_);
}

std::span<UiRoot* const> UiRoot::all() { return roots; }

Ref<Camera> UiRoot::CameraFor(int layer) {
  // From the end, because the front root is the last.
  for (size_t i = roots.size(); i-- > 0;) {
    if (roots[i]->sceneObject().layer() == layer) return roots[i]->camera_;
  }
  // While a scene wakes, none of its roots is enabled yet.
  for (const Ref<UiRoot>& root : Scene::FindObjectsOfType<UiRoot>()) {
    root->SetUp();
    if (root->sceneObject().layer() == layer) return root->camera_;
  }
  return nullptr;
}

// At least one pixel, as callers divide by this. A screen of 720 by 1280 gives 2/3, and so a root
// 1080 units wide.
float UiRoot::pixelsPerUnit() { return std::max(Application::screenSize().height, 1) / kHeight; }

void UiRoot::FitAllToScreen() {
  for (UiRoot* root : roots) root->FitToScreen();
}

Vector3 UiRoot::ScreenToWorld(Vector2 point) const { return camera_->ScreenToWorldPoint({point, 0}); }
Vector2 UiRoot::WorldToScreen(const Vector3& point) const { return camera_->WorldToScreenPoint(point); }

const std::vector<Panel*>& UiRoot::panels() {
  if (!std::exchange(arePanelsOrdered_, true)) {
    panels_.clear();
    for (const Ref<Panel>& panel : GetComponentsInChildren<Panel>()) {
      // Leaves out disabled panels, whose root is null, and those of a nested root.
      if (panel->root() == this) panels_.push_back(panel.get());
    }
    std::ranges::stable_sort(panels_, {}, &Panel::finalDepth);
  }
  return panels_;
}

void UiRoot::Wake() {
  SetUp();
  Area::Wake();
}

void UiRoot::OnEnable() {
  // A root goes after those of equal order, so the one enabled later is in front.
  roots.insert(std::ranges::upper_bound(roots, cameraOrder, {}, &UiRoot::cameraOrder), this);
  // Sized before it links, so that areas beneath are laid out in the right rectangle.
  FitToScreen();
  Panel::OnEnable();
  StartDrawing();
}

void UiRoot::OnDisable() {
  StopDrawing();
  Panel::OnDisable();
  std::erase(roots, this);
}

void UiRoot::Submit(DrawList& list) {
  if (&list.camera() != camera_.get()) return;
  GlyphCache::Shared().FillTogether(pixelsPerUnit(), [&] {
    for (Panel* panel : panels()) panel->Prepare();
  });
  // One counter runs through the panels: where one stops, the next goes on, and so lies over it.
  int queue = RenderQueue::kTransparent;
  for (Panel* panel : panels()) panel->Draw(list, queue);
}

void UiRoot::FitToScreen() { setSize({Application::screenSize().width / pixelsPerUnit(), kHeight}); }

// May run more than once, from CameraFor and from Wake: scale, size and layer are set again, but
// the camera is made once and copies `cameraOrder` and `background` at that moment.
void UiRoot::SetUp() {
  transform().setLocalScale(Vector3(kWorldHeight / kHeight));
  FitToScreen();
  // Before the camera is made, because its culling mask is taken from this layer.
  AdoptLayer(sceneObject(), sceneObject().layer() != 0 ? sceneObject().layer() : LayerTable::NameToLayer("UI"));
  if (camera_) return;
  camera_ = SceneObject::Create(name() + " Camera", transform()).AddComponent<Camera>();
  camera_->orthographic = true;
  camera_->orthographicSize = kWorldHeight / 2;
  camera_->nearClip = -kCameraReach;
  camera_->farClip = kCameraReach;
  camera_->cullingMask = LayerMask::Of(sceneObject().layer());
  camera_->order = cameraOrder;
  camera_->clearMode = background ? ClearMode::Color : ClearMode::Depth;
  camera_->backgroundColor = background.value_or(kBlack);
}

}  // namespace Engine

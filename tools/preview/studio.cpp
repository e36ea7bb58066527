/*
 * Puts a subject on a stage of its own, runs the application up to each wanted frame and captures
 * the screen there once per camera. Templates and models get one camera for each view, fitted to
 * the box that Extent measures. A scene is loaded instead and seen through its own cameras. The
 * stage is destroyed at the end, and the cameras under it go too, so that the next subject is seen
 * alone.
 */
#include "tools/preview/studio.h"

#include "engine/animation/clip_animation.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

using namespace Engine;

namespace {

// The box around the stage's meshes, in the axes of a camera. Effects have none, and get a few units of room.
Bounds Extent(const SceneObject& stage, const Quaternion& cameraRotation) {
  // Empty until the first vertex, so that the origin is not drawn into the box of a mesh that lies
  // away from it.
  std::optional<Bounds> box;
  for (const Ref<MeshRenderer>& renderer : stage.GetComponentsInChildren<MeshRenderer>()) {
    if (!renderer->mesh()) continue;
    for (const Vertex& vertex : renderer->mesh()->vertices()) {
      const Vector3 at = Inverse(cameraRotation) * renderer->transform().TransformPoint(vertex.position);
      box = box ? Bounds{glm::min(box->min, at), glm::max(box->max, at)} : Bounds{at, at};
    }
  }
  return box.value_or(Bounds{Vector3(-1.5f), Vector3(1.5f)});
}

// Every animation on the stage is asked to play the clip, and the warning comes only if none has
// it.
void PlayClip(const SceneObject& stage, const std::string& clip) {
  bool found = false;
  for (const Ref<ClipAnimation>& animation : stage.GetComponentsInChildren<ClipAnimation>())
    found |= animation->Play(clip);
  if (!found) Log::Warning("{0} has no clip \"{1}\".", stage.name(), clip);
}

}  // namespace

std::vector<std::shared_ptr<Texture>> Studio::Shoot(const Subject& subject) {
  const Ref<SceneObject> stage = Place(subject);
  std::vector<Ref<Camera>> cameras;
  if (subject.kind == Subject::Kind::Scene) {
    Scene::Load(subject.path);
    application_.RunFrame();
    // An empty reference makes the loop below take one picture per frame without switching any
    // camera.
    cameras.emplace_back();
  } else {
    for (const Vector2& view : setup_.views) cameras.push_back(AddCamera(*stage, view));
    if (!setup_.clip.empty()) PlayClip(*stage, setup_.clip);
  }

  std::vector<std::shared_ptr<Texture>> pictures;
  int frame = 0;
  for (const int due : setup_.frames) {
    // The count carries on from one picture to the next: for frames 0, 10 and 30 this runs 0, then
    // 10, then 20 more.
    for (; frame < due; ++frame) application_.RunFrame();
    for (const Ref<Camera>& camera : cameras) {
      // One studio camera is on at a time, so each picture shows its own view.
      if (camera) camera->setEnabled(true);
      pictures.push_back(Graphics::CaptureScreen());
      if (camera) camera->setEnabled(false);
    }
  }
  if (stage) stage->DestroyImmediate();
  return pictures;
}

SceneObject& Studio::Place(const Subject& subject) const {
  SceneObject& stage = SceneObject::Create(subject.path);
  if (subject.kind == Subject::Kind::Template)
    SceneObject::Instantiate(*Templates::Find(subject.path), stage.transform());
  if (subject.kind == Subject::Kind::Model)
    stage.AddComponent<MeshRenderer>().SetModel(Resources::Find<Model>(subject.path));
  return stage;
}

Camera& Studio::AddCamera(SceneObject& stage, Vector2 view) const {
  const Quaternion rotation = Euler(view.x, view.y, 0);
  const Bounds box = Extent(stage, rotation);
  // The box is measured before the clip plays, so a clip gets more room to move in.
  const float margin = setup_.clip.empty() ? 1.15f : 1.5f;

  auto& camera = SceneObject::Create("Camera", stage.transform()).AddComponent<Camera>();
  camera.setEnabled(false);
  camera.order = 1000;
  camera.backgroundColor = setup_.background;
  camera.orthographic = true;
  // The size is half of the height seen. A box 2 wide and 1 high, at an aspect of 1 and a margin
  // of 1.15, gives 2 * 1.15 / 2 = 1.15. A height that was asked for gets no margin.
  camera.orthographicSize =
      (setup_.height > 0 ? setup_.height : std::max(box.size().y, box.size().x / camera.aspect()) * margin) / 2;
  camera.farClip = box.size().z + 50;
  // The camera sits in the middle of the box, so it must also see what is behind it. A box 4 deep
  // is seen from -54 to 54.
  camera.nearClip = -camera.farClip;
  camera.transform().setRotation(rotation);
  // The centre is in the camera's axes, and the rotation takes it back to the world's.
  camera.transform().setPosition(rotation * box.center());
  return camera;
}

#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/ui/layout/panel.h"

namespace Engine {

class Camera;

// The top of an interface. It is 1920 units high and as wide as the screen makes it, and scales its object so that
// this height is two units of the world. It makes its own orthographic camera, which sees the object's layer.
class UiRoot : public Panel, private DrawSource {
 public:
  static constexpr float kHeight = 1920;

  static void Describe(Fields<UiRoot>& fields);

  // The enabled roots, from the back to the front.
  static std::span<UiRoot* const> all();
  // The camera of the front root on that layer; empty when there is none.
  static Ref<Camera> CameraFor(int layer);

  // Screen pixels to one of the root's units.
  static float pixelsPerUnit();

  // For the frame loop.
  static void FitAllToScreen();

  Ref<Camera> camera() const { return camera_; }

  // Screen points are pixels from the bottom left.
  Vector3 ScreenToWorld(Vector2 point) const;
  Vector2 WorldToScreen(const Vector3& point) const;

  // The enabled panels from the back to the front, the root among them.
  const std::vector<Panel*>& panels();

  int cameraOrder = 1;              // below the main camera's for a backdrop
  std::optional<Color> background;  // what the camera wipes the screen with, if anything

 protected:
  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Area;

  void Submit(DrawList& list) override;
  bool stagesOthers() const override { return true; }  // the models in its slots
  void FitToScreen();
  void SetUp();

  Ref<Camera> camera_;
  std::vector<Panel*> panels_;
  bool arePanelsOrdered_ = false;
};

}  // namespace Engine

#pragma once

#include <memory>
#include <span>

#include "engine/render/render_texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// What a camera wipes before it draws. Color wipes depth too.
enum class ClearMode { Color, Depth, Nothing };

// Looks along its object's +Z, whatever the object's scale, and draws the layers in its mask.
class Camera : public Behaviour {
 public:
  Camera();
  ~Camera() override;

  static void Describe(Fields<Camera>& fields);

  // These two know the enabled cameras of active objects, even before those have woken.
  // The one whose object is named "Main Camera".
  static Ref<Camera> main();
  // By rising order; good until the next call.
  static std::span<Camera* const> all();

  // A viewport point runs from (0, 0) at the bottom left of the camera's picture to (1, 1); a screen point is in
  // pixels. The z of both is the distance ahead of the camera.
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;

  // The camera's picture on the screen, or on its target texture.
  Rect pixelRect() const;
  float aspect() const;
  Matrix4 worldToClip() const;

  // Draws into that texture at once, even when disabled.
  void Render(std::shared_ptr<RenderTexture> target);

  bool orthographic = false;
  float fieldOfView = 60;      // degrees, bottom to top
  float orthographicSize = 5;  // half the height seen
  float nearClip = 0.3f;       // may be negative when orthographic
  float farClip = 1000;
  LayerMask cullingMask;
  int order = 0;  // lower ones draw first
  ClearMode clearMode = ClearMode::Color;
  Color backgroundColor = kBlack;
  Rect rect{0, 0, 1, 1};  // fractions of the screen
  std::shared_ptr<RenderTexture> targetTexture;

 private:
  // Half the width and height seen at that distance.
  Vector2 HalfExtent(float distance) const;
};

}  // namespace Engine

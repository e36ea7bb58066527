/*
 * Keeps track of the cameras in existence and converts points between the world, a camera's
 * viewport and its pixels. HalfExtent holds the lens: the conversions and the clip matrix both
 * build on it, so they agree on what is seen. It takes its width from aspect, which follows
 * pixelRect and therefore the target texture, if there is one, or else the screen.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

#include "engine/host/application.h"
#include "engine/render/graphics.h"

namespace Engine {
namespace {

// From construction on, because others look for a camera while they wake, which may be before it does.
std::vector<Camera*>& Constructed() {
  // Never deleted, so that a camera destroyed while the program exits still finds the list.
  static auto* cameras = new std::vector<Camera*>;
  return *cameras;
}

bool IsInUse(const Camera& camera) {
  return camera.isAlive() && camera.enabled() && camera.sceneObject().activeInHierarchy();
}

}  // namespace

Camera::Camera() { Constructed().push_back(this); }
Camera::~Camera() { std::erase(Constructed(), this); }

void Camera::Describe(Fields<Camera>& fields) {
  fields.Add("orthographic", &Camera::orthographic)
      .Add("fieldOfView", &Camera::fieldOfView)
      .Add("orthographicSize", &Camera::orthographicSize)
      .Add("nearClip", &Camera::nearClip)
      .Add("farClip", &Camera::farClip)
      .Add("cullingMask", &Camera::cullingMask)
      .Add("order", &Camera::order)
      .Add("clearMode", &Camera::clearMode)
      .Add("backgroundColor", &Camera::backgroundColor)
      .Add("rect", &Camera::rect);
}

Ref<Camera> Camera::main() {
  for (Camera* camera : Constructed()) {
    if (IsInUse(*camera) && camera->name() == "Main Camera") return camera;
  }
  return nullptr;
}

std::span<Camera* const> Camera::all() {
  static std::vector<Camera*> sorted;
  sorted.clear();
  for (Camera* camera : Constructed()) {
    // Inserting after equals keeps cameras of the same order as they were constructed.
    if (IsInUse(*camera)) sorted.insert(std::ranges::upper_bound(sorted, camera->order, {}, &Camera::order), camera);
  }
  return sorted;
}

// With an orthographicSize of 5, a point 2.5 above the middle gets y = 2.5 / 5 * 0.5 + 0.5 = 0.75.
// Behind a perspective camera the half extents are negative, which mirrors x and y, so look at z
// first.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 seen = Inverse(transform().rotation()) * (world - transform().position());
  const Vector2 half = HalfExtent(seen.z);
  // A perspective camera has no extent at distance zero, and the division below would fail.
  if (half.x == 0 || half.y == 0) return {0, 0, seen.z};
  return {Vector2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const Vector3 seen((Vector2(viewport) * 2.f - 1.f) * HalfExtent(viewport.z), viewport.z);
  return transform().position() + transform().rotation() * seen;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Rect area = pixelRect();
  const Vector3 viewport = WorldToViewportPoint(world);
  return {area.x + viewport.x * area.width, area.y + viewport.y * area.height, viewport.z};
}

// The size is held to at least one pixel, so an empty picture does not divide by zero.
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Rect area = pixelRect();
  return ViewportToWorldPoint(
      {(screen.x - area.x) / std::max(area.width, 1.f), (screen.y - area.y) / std::max(area.height, 1.f), screen.z});
}

Rect Camera::pixelRect() const {
  const auto [width, height] =
      targetTexture ? ScreenSize{targetTexture->width(), targetTexture->height()} : Application::screenSize();
  return {rect.x * width, rect.y * height, rect.width * width, rect.height * height};
}

float Camera::aspect() const {
  const Rect area = pixelRect();
  return area.width > 0 && area.height > 0 ? area.width / area.height : 1;
}

Matrix4 Camera::worldToClip() const {
  const Quaternion back = Inverse(transform().rotation());
  // Undoes the camera's turn and move: the negated position has to be turned back too, as the
  // rotation is applied before the translation. The object's scale is left out.
  const Matrix4 view = Compose(back * -transform().position(), back, Vector3(1));
  // A frustum is given by its edges on the near plane, hence the extent at that distance.
  const Vector2 half = HalfExtent(nearClip);
  return (orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                       : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)) *
         view;
}

// The camera's own target waits in the parameter during the draw, and the second swap puts it
// back. Until then pixelRect and aspect go by the new one.
void Camera::Render(std::shared_ptr<RenderTexture> target) {
  targetTexture.swap(target);
  Guard([&] { Graphics::Render(*this); });
  targetTexture.swap(target);
}

// A field of view of 60 degrees at distance 10 gives 10 * tan(30°), about 5.77, as half the
// height. An orthographic camera ignores the distance.
Vector2 Camera::HalfExtent(float distance) const {
  const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  return {halfHeight * aspect(), halfHeight};
}

}  // namespace Engine

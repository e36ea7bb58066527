#pragma once

#include "engine/render/camera.h"

// Puts an element of the interface on its parent's vertical axis, as high on the screen as `cam3D` sees a point of the
// world, and answers that height in whole units.
inline float PlaceAtScreenHeightOf(Engine::Transform& element, const Engine::Vector3& point,
                                   const Engine::Camera& cam3D, const Engine::Camera& cam2D) {
  const Engine::Vector3 onScreen = cam2D.ViewportToWorldPoint(cam3D.WorldToViewportPoint(point));
  const float height = std::floor(element.parent()->InverseTransformPoint(onScreen).y);
  element.setLocalPosition({0, height, 0});
  return height;
}

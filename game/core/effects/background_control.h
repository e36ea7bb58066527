#pragma once

#include <deque>

#include "engine/render/camera.h"
#include "engine/ui/widgets/image.h"

// One world's backdrop, and the band that covers the seam where it meets the next one.
struct BackgroundInfo {
  BackgroundInfo(int index, Engine::Image& backdrop, Engine::Image& seam, int worldId, int length);

  void SetLength(int length);
  void Destroy();

  Engine::Ref<Engine::Image> bgSprite, overlapSprite;
  Engine::Vector3 overlapPos;  // where on the track the world ends
};

// The 2D backdrops behind the track. Each fills the screen until the end of its world comes into view, and then slides
// out with the track while the next one follows.
class BackgroundControl : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<BackgroundControl>& fields);

  // Lengths are in cells of track from the run's start.
  void Add(int worldId, int length);
  void SetLastWorldLength(int length) { infos.back().SetLength(length); }

 private:
  void Wake() override;
  void Update() override;

  Engine::Image& AddImage(const Engine::SceneObject& original);

  Engine::Ref<Engine::SceneObject> backgroundTemplate, overlapTemplate;
  int halfHeight = 960;

  Engine::Ref<Engine::Camera> cam3D, cam2D;
  std::deque<BackgroundInfo> infos;  // oldest first
};

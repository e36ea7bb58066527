#pragma once

#include <deque>
#include <optional>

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

  // Lengths are in cells of track from the run's start. The first backdrop shows at once. A later one is asked for in
  // the busy frames that lay out a world, long before it can be seen: its pictures are read a few frames later, and it
  // is made in the frame after that.
  void Add(int worldId, int length);
  void SetLastWorldLength(int length);

  // Reading a world's backdrop and seam, and handing them to the graphics device, takes most of a frame's time on a
  // slow device, which the images would otherwise spend when they are first laid out and drawn.
  static void ReadPictures(int worldId);

 private:
  struct Coming {
    int worldId, length;
    int frames;  // until it is made
  };

  void Wake() override;
  void Update() override;

  void Make(int worldId, int length);
  Engine::Image& AddImage(const Engine::SceneObject& original);

  Engine::Ref<Engine::SceneObject> backgroundTemplate, overlapTemplate;
  int halfHeight = 960;

  Engine::Ref<Engine::Camera> cam3D, cam2D;
  std::deque<BackgroundInfo> infos;  // oldest first
  std::optional<Coming> coming;      // after them
};

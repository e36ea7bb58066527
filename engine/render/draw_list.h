#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/roster.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/property_block.h"

namespace Engine {

class Camera;

// One mesh to draw. What it points to must last, unchanged, until the list that holds it is drawn.
struct DrawItem {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Matrix4 localToWorld{1};
  Color color;
  const Texture* texture = nullptr;  // in place of the material's
  std::optional<int> renderQueue;    // likewise
  int sortingOrder = 0;
  std::optional<Rect> clip;  // in the world's XY plane; it stays upright on the screen
  const PropertyBlock* properties = nullptr;
};

// What one camera draws in one frame. Items that share their mesh and material become one instanced call; items that
// tie in queue, sorting order and distance keep the order in which they were added.
class DrawList {
 public:
  struct Entry {
    DrawItem item;
    int queue;
    float distance;
    bool isSolid;
    bool isMirrored;
  };
  using Batch = std::span<const Entry* const>;

  const Camera& camera() const { return *camera_; }
  // Rises with every list gathered. Lists are drawn in that order.
  uint64_t number() const { return number_; }
  bool Sees(int layer) const { return (layers_ >> (layer & 31) & 1) != 0; }

  // The camera's, in the world.
  const Quaternion& rotation() const { return rotation_; }
  const Vector3& right() const { return right_; }
  const Vector3& up() const { return up_; }
  const Vector3& forward() const { return forward_; }

  // Drops what is empty or out of sight.
  void Add(const DrawItem& item);

  // For Graphics: asks every source, and answers the calls to make, in order.
  std::span<const Batch> Gather(const Camera& camera);

 private:
  void Aim(const Camera& camera);
  bool IsInSight(const Vector3& center, const Vector3& halfSize) const;
  void Sort();
  void FormBatches();

  const Camera* camera_ = nullptr;
  uint64_t number_ = 0;
  uint32_t layers_ = 0;
  Quaternion rotation_;
  Vector3 right_, up_, forward_;
  std::array<Vector4, 6> planes_;
  std::vector<Entry> entries_;
  std::vector<const Entry*> sorted_;
  std::vector<Batch> batches_;
};

// Anything that cameras draw. It is asked once for each camera, and never in a frame that is not drawn, so geometry
// that only the eye needs is best built there. Every camera on the screen is asked before the first draws: a source
// that would change what it gave an earlier camera of the frame calls Graphics::DrawGathered first.
class DrawSource {
 public:
  // Adds nothing unless the list sees the source's layer.
  virtual void Submit(DrawList& list) = 0;
  // Such a source submits before all others, since it tells some of them where and whether to draw.
  virtual bool stagesOthers() const { return false; }

 protected:
  ~DrawSource() { StopDrawing(); }

  void StartDrawing();
  void StopDrawing();

 private:
  RosterSeat seat_;
};

}  // namespace Engine

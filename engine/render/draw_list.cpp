/*
 * Collects what one camera sees and arranges it into as few instanced calls as the drawing order
 * allows. Gather takes the camera's planes, lets the sources submit items through Add, sorts the
 * entries that survive and cuts the sorted row into batches. Batches point into sorted_, which
 * points into entries_, so a gathered result lasts only until the same list gathers again.
 */
#include "engine/render/draw_list.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <tuple>

#include "engine/render/camera.h"

namespace Engine {
namespace {

using Entry = DrawList::Entry;

Roster<DrawSource>& Sources() {
  // Never deleted, because a source destroyed at program exit still leaves the roster.
  static auto* sources = new Roster<DrawSource>;
  return *sources;
}

// Entries lie in the order they were added, so their addresses break ties.
bool DrawsBefore(const Entry* a, const Entry* b) {
  if (a->queue != b->queue) return a->queue < b->queue;
  if (a->isSolid != b->isSolid) return a->isSolid;
  // Nearest first, so that the depth test can spare the pixels hidden behind.
  if (a->isSolid) return std::tie(a->distance, a) < std::tie(b->distance, b);
  // The distances are swapped between the two sides, which puts the farther entry first: at equal
  // sorting order, 9 draws before 4, as blending needs.
  return std::tie(a->item.sortingOrder, b->distance, a) < std::tie(b->item.sortingOrder, a->distance, b);
}

// The order of solids does not show, so those that can share a call are brought together.
bool GathersBefore(const Entry* a, const Entry* b) {
  const auto kind = [](const Entry* entry) {
    return std::tie(entry->queue, entry->item.mesh, entry->item.material, entry->isMirrored);
  };
  // Texture, clip and properties are not part of the kind, so solids that alternate between two
  // textures by distance still end up in separate calls.
  return a->isSolid && b->isSolid && kind(a) != kind(b) ? kind(a) < kind(b) : DrawsBefore(a, b);
}

// Color and placement are not compared, so they may differ within a call. Mirrored items stay
// apart, since mirroring reverses the winding of their triangles.
bool CanShareACall(const Entry& a, const Entry& b) {
  const auto settings = [](const DrawItem& item) {
    return std::tie(item.mesh, item.material, item.texture, item.clip, item.properties);
  };
  return a.queue == b.queue && a.isMirrored == b.isMirrored && settings(a.item) == settings(b.item);
}

}  // namespace

void DrawSource::StartDrawing() { Sources().Join(*this, seat_); }
void DrawSource::StopDrawing() { Sources().Leave(seat_); }

void DrawList::Add(const DrawItem& item) {
  if (!item.mesh || item.mesh->empty() || !item.material || !item.material->shader) return;
  const Shader& shader = *item.material->shader;
  if (shader.blend != BlendMode::Opaque && item.color.a * item.material->color.a <= 0) return;

  const Bounds& bounds = item.mesh->bounds();
  // The absolute axes give an upright box around the turned one: a unit cube turned 45 degrees
  // about Y reaches about 0.71 along X instead of 0.5.
  const glm::mat3 axes(item.localToWorld);
  const Vector3 center = item.localToWorld * Vector4(bounds.center(), 1);
  const Vector3 halfSize = glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * bounds.size() * 0.5f;
  if (!IsInSight(center, halfSize)) return;

  // The plane is not normalized, so this is no world distance, but it grows with depth and that is
  // enough for sorting.
  const float beyondNearPlane = glm::dot(planes_[4], Vector4(center, 1));
  entries_.push_back({.item = item,
                      .queue = item.renderQueue.value_or(item.material->renderQueue()),
                      .distance = shader.depthTest ? beyondNearPlane : 0,
                      .isSolid = shader.depthTest && shader.blend == BlendMode::Opaque,
                      .isMirrored = glm::determinant(axes) < 0});
}

std::span<const DrawList::Batch> DrawList::Gather(const Camera& camera) {
  static uint64_t lastNumber = 0;
  number_ = ++lastNumber;
  // Must precede every Submit, since Add tests against these planes and sources may read the
  // camera's axes.
  Aim(camera);
  entries_.clear();
  for (const bool stages : {true, false}) {
    Sources().ForEach([&](DrawSource& source) {
      if (source.stagesOthers() == stages) source.Submit(*this);
    });
  }
  Sort();
  FormBatches();
  return batches_;
}

void DrawList::Aim(const Camera& camera) {
  camera_ = &camera;
  layers_ = camera.cullingMask.bits;
  rotation_ = camera.transform().rotation();
  right_ = rotation_ * kRight;
  up_ = rotation_ * kUp;
  forward_ = rotation_ * kForward;

  // Left, right, bottom, top, near and far, each facing inwards.
  const Matrix4 rows = glm::transpose(camera.worldToClip());
  for (int axis = 0; axis < 3; ++axis) {
    // A point is in view where -w <= x <= w in clip space, that is, where w + x and w - x are both
    // at least zero; likewise for y and z.
    planes_[axis * 2] = rows[3] + rows[axis];
    planes_[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

// A placement that is not a number is out of sight, which also keeps it out of the sorting.
bool DrawList::IsInSight(const Vector3& center, const Vector3& halfSize) const {
  // Drops a box only when it lies wholly behind one plane. With a unit normal, a center 3 behind
  // and a reach of 2 give -1, which is out; a reach of 4 gives 1, which stays.
  return std::ranges::all_of(planes_, [&](const Vector4& plane) {
    return glm::dot(Vector3(plane), center) + glm::dot(glm::abs(Vector3(plane)), halfSize) + plane.w >= 0;
  });
}

void DrawList::Sort() {
  sorted_.clear();
  // The pointers hold only while entries_ does not grow, so sorting waits until all sources have
  // submitted.
  for (const Entry& entry : entries_) sorted_.push_back(&entry);
  std::ranges::sort(sorted_, GathersBefore);
}

void DrawList::FormBatches() {
  batches_.clear();
  // Only neighbours are joined, and each batch has at least one entry, so front() below is valid.
  for (auto first = sorted_.begin(); first != sorted_.end();) {
    const auto end =
        std::find_if(first + 1, sorted_.end(), [&](const Entry* next) { return !CanShareACall(**first, *next); });
    batches_.emplace_back(first, end);
    first = end;
  }
  // Gathering put solids in order of kind, so the batches are brought back into drawing order by
  // their first entries.
  std::ranges::sort(batches_, DrawsBefore, [](Batch batch) { return batch.front(); });
}

}  // namespace Engine

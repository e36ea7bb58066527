/*
 * Gathers a panel's widgets into batches, where a batch is either one mesh with a single surface
 * or a ModelSlot holding its place in the order. Refresh updates the widgets and regroups them if
 * any changed, and Draw gives out the queues. Batches keep pointers to the widgets last grouped,
 * so Refresh must run between SetMembers and Draw.
 */
#include "engine/ui/widgets/panel_batches.h"

#include <algorithm>

#include "engine/ui/widgets/model_slot.h"

namespace Engine {
namespace {

bool IsSameVertex(const Vertex& a, const Vertex& b) {
  return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

}  // namespace

void PanelBatches::SetMembers(std::span<Area* const> members) {
  members_.clear();
  for (Area* area : members) {
    if (auto* widget = dynamic_cast<Widget*>(area)) members_.push_back({widget, dynamic_cast<ModelSlot*>(widget)});
  }
  isGrouped_ = false;
}

void PanelBatches::Refresh() {
  // `&=` does not short-circuit, so the remaining widgets are still refreshed after one reports a
  // change.
  for (const Member& member : members_) isGrouped_ &= !member.widget->Refresh();
  if (!std::exchange(isGrouped_, true)) Group();
}

void PanelBatches::Draw(DrawList& list, const std::optional<Rect>& clip, int& queue) {
  // Group empties numberedFrom_, which then differs from any queue, so regrouped widgets are told
  // their number even if the first one is the same.
  const bool renumbers = std::exchange(numberedFrom_, queue) != queue;
  for (size_t i = 0; i < count_; ++i, ++queue) {
    const Batch& batch = *batches_[i];
    if (renumbers) {
      for (Widget* widget : batch.widgets) widget->renderQueue_ = queue;
    }
    if (batch.slot) {
      batch.slot->PlaceModels(queue, batch.slot->isVisible());
    } else {
      const Material* material = batch.surface.isSolid ? &solid_ : &blended_;
      list.Add({.mesh = &batch.mesh,
                .material = material,
                .texture = batch.surface.texture,
                .renderQueue = queue,
                .clip = clip});
    }
  }
}

void PanelBatches::HideModels() {
  for (const Member& member : members_) {
    if (member.slot) member.slot->PlaceModels(0, false);
  }
}

bool PanelBatches::Batch::Overlaps(const Rect& bounds) const {
  return slot || std::ranges::any_of(widgets, [&](Widget* widget) { return Overlap(widget->worldBounds_, bounds); });
}

void PanelBatches::Group() {
  count_ = 0;
  numberedFrom_.reset();
  for (const auto& [widget, slot] : members_) {
    if (slot) {
      Open({}, slot).widgets.push_back(widget);
    } else if (!widget->vertices_.empty()) {
      BatchFor(*widget).widgets.push_back(widget);
    }
  }
  for (size_t i = 0; i < count_; ++i) FillMesh(*batches_[i]);
}

PanelBatches::Batch& PanelBatches::BatchFor(const Widget& widget) {
  Batch* earliest = nullptr;
  // Searches from the front and stops at the first overlap, though that batch itself may still be
  // joined, because its later quads cover its earlier ones. Take two separate buttons with labels:
  // the second button passes the label batch and joins batch 0, and its label joins batch 1 before
  // batch 0 stops the search.
  for (size_t i = count_; i-- > 0;) {
    Batch& batch = *batches_[i];
    if (!batch.slot && batch.surface == widget.drawnWith_) earliest = &batch;
    if (batch.Overlaps(widget.worldBounds_)) break;
  }
  return earliest ? *earliest : Open(widget.drawnWith_, nullptr);
}

PanelBatches::Batch& PanelBatches::Open(const Widget::Surface& surface, ModelSlot* slot) {
  // A reused batch keeps its old mesh, which FillMesh compares with the new vertices.
  if (count_ == batches_.size()) batches_.push_back(std::make_unique<Batch>());
  Batch& batch = *batches_[count_++];
  batch.surface = surface;
  batch.slot = slot;
  batch.widgets.clear();
  return batch;
}

void PanelBatches::FillMesh(Batch& batch) {
  scratch_.clear();
  for (Widget* widget : batch.widgets)
    scratch_.insert(scratch_.end(), widget->vertices_.begin(), widget->vertices_.end());
  if (std::ranges::equal(scratch_, batch.mesh.vertices(), IsSameVertex)) return;
  batch.mesh.Clear();
  for (size_t i = 0; i + 3 < scratch_.size(); i += 4) {
    batch.mesh.AddQuad(scratch_[i], scratch_[i + 1], scratch_[i + 2], scratch_[i + 3]);
  }
}

}  // namespace Engine

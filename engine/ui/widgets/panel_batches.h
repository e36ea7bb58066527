#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/ui/widgets/widget.h"

namespace Engine {

class ModelSlot;

// The draw calls of one panel. A widget joins the earliest call with its surface that it can reach without passing
// beneath something that it overlaps, so a row of buttons with labels takes two calls. Only a mesh whose vertices
// changed is filled again.
class PanelBatches {
 public:
  // From the back to the front. They must stay enabled until the next call.
  void SetMembers(std::span<Area* const> members);

  void Refresh();
  // Takes one render queue for each call, from `queue` on.
  void Draw(DrawList& list, const std::optional<Rect>& clip, int& queue);
  void HideModels();

 private:
  struct Member {
    Widget* widget;
    ModelSlot* slot;  // the same widget, if it is one
  };
  struct Batch {
    bool Overlaps(const Rect& bounds) const;

    Widget::Surface surface;
    ModelSlot* slot = nullptr;  // stands in place of a call, and nothing passes it
    std::vector<Widget*> widgets;
    Mesh mesh;
  };

  void Group();
  Batch& BatchFor(const Widget& widget);
  Batch& Open(const Widget::Surface& surface, ModelSlot* slot);
  void FillMesh(Batch& batch);

  std::vector<Member> members_;
  bool isGrouped_ = false;

  // Batches beyond the count are kept for their memory.
  std::vector<std::unique_ptr<Batch>> batches_;
  size_t count_ = 0;
  std::vector<Vertex> scratch_;
  std::optional<int> numberedFrom_;  // the first queue that the widgets were told of

  Material blended_{Shader::kUi}, solid_{Shader::kBackdrop};
};

}  // namespace Engine

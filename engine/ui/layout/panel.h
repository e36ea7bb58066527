#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/ui/layout/area.h"

namespace Engine {

class DrawList;
class PanelBatches;

// A layer of the interface: it draws the widgets beneath it, down to the next panel, in as few calls as it can. It
// fills the area above it unless it is given a size. A panel without a depth of its own lies just over the one above.
class Panel : public Area {
 public:
  Panel();
  ~Panel() override;

  static void Describe(Fields<Panel>& fields);

  // The clip region, moved by the clip offset.
  Rect localRect() const override;

  // Moves the clip region and not the content; a scroll view moves the object the other way.
  Vector2 clipOffset() const { return clipOffset_; }
  void setClipOffset(Vector2 offset);

  // Moves the content and leaves the clip region where it is on the screen.
  void Scroll(Vector2 distance);

  Panel* panelAbove() const { return areaAbove() ? areaAbove()->panel() : nullptr; }
  int finalDepth() const;

  // False when the root's camera does not see the layer of this panel or of one above it.
  bool isSeen() const;

  // What this panel and those above it leave visible, in world units; nothing when none of them clips.
  std::optional<Rect> worldClip() const;

  // Its enabled areas, from the back to the front; the panel itself is the first.
  const std::vector<Area*>& members();

  bool clips = false;
  Signal<> onClipMove;

 protected:
  void Wake() override;

 private:
  friend class Area;
  friend class UiRoot;

  void Gather(SceneObject& object);
  // Brings the batches up to date.
  void Prepare();
  // Takes one render queue for each call, from `queue` on.
  void Draw(DrawList& list, int& queue);

  Vector2 clipOffset_;
  std::vector<Area*> members_;
  bool isOrdered_ = false;
  bool areBatchesOrdered_ = false;
  std::unique_ptr<PanelBatches> batches_;
};

}  // namespace Engine

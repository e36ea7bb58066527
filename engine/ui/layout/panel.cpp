/*
 * Keeps the list of areas a panel draws, works out what is clipped, and hands both to its batches.
 * Area clears `isOrdered_` when something changes; members() then gathers and sorts anew and
 * clears `areBatchesOrdered_`, which makes Prepare pass the list on. Prepare has to run before
 * Draw, as it creates the batches.
 */
#include "engine/ui/layout/panel.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/layout/ui_root.h"
#include "engine/ui/widgets/panel_batches.h"

namespace Engine {

// Constructor and destructor are defined here because the unique_ptr needs the complete
// PanelBatches.
Panel::Panel() = default;
Panel::~Panel() = default;

void Panel::Describe(Fields<Panel>& fields) {
  fields.Inherit<Area>().Add("clips", &Panel::clips).Add("clipOffset", &Panel::clipOffset_);
}

Rect Panel::localRect() const {
  const Rect rect = Area::localRect();
  return {rect.x + clipOffset_.x, rect.y + clipOffset_.y, rect.width, rect.height};
}

void Panel::setClipOffset(Vector2 offset) {
  if (std::exchange(clipOffset_, offset) != offset) onClipMove.Fire();
}

void Panel::Scroll(Vector2 distance) {
  // The position is in the parent's units and the clip offset in the panel's own: at a scale of 2,
  // a distance of 10 moves the object by 20 and the clip offset by -10, which cancel out.
  MoveBy(distance * Vector2(transform().localScale()));
  setClipOffset(clipOffset_ - distance);
}

int Panel::finalDepth() const { return depth() == 0 && panelAbove() ? panelAbove()->finalDepth() : depth(); }

bool Panel::isSeen() const {
  const UiRoot* top = root();
  if (!top || !top->camera()) return false;
  for (const Panel* panel = this; panel; panel = panel->panelAbove()) {
    if (!top->camera()->cullingMask.Contains(panel->sceneObject().layer())) return false;
  }
  return true;
}

std::optional<Rect> Panel::worldClip() const {
  const std::optional<Rect> outer = panelAbove() ? panelAbove()->worldClip() : std::nullopt;
  if (!clips) return outer;
  const std::array<Vector3, 4> corners = worldCorners();
  const Rect own = Enclosing({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y});
  return outer ? Intersection(*outer, own) : own;
}

const std::vector<Area*>& Panel::members() {
  if (!std::exchange(isOrdered_, true)) {
    members_.assign(1, this);
    Gather(sceneObject());
    // The panel itself stays first, even before negative depths. The sort is stable, so equal
    // depths keep the hierarchy's order.
    std::stable_sort(members_.begin() + 1, members_.end(), [](Area* a, Area* b) { return a->depth() < b->depth(); });
    areBatchesOrdered_ = false;
  }
  return members_;
}

void Panel::Wake() {
  // Has to be settled before Area::Wake, which does the first layout.
  if (!isAnchored() && !hasSize()) anchor_ = Anchor::Fill;
  Area::Wake();
}

void Panel::Gather(SceneObject& object) {
  for (int i = 0; i < object.transform().childCount(); ++i) {
    SceneObject& child = object.transform().GetChild(i).sceneObject();
    if (!child.activeInHierarchy()) continue;
    Area* area = child.GetComponent<Area>().get();
    // An enabled panel gathers its own branch. A disabled one is not its own panel, so the search
    // goes on beneath it.
    if (area && area->panel() == area) continue;
    if (area && area->panel() == this) members_.push_back(area);
    Gather(child);
  }
}

void Panel::Prepare() {
  if (!batches_) batches_ = std::make_unique<PanelBatches>();
  members();
  if (!std::exchange(areBatchesOrdered_, true)) batches_->SetMembers(members_);
  if (isVisible()) batches_->Refresh();
}

void Panel::Draw(DrawList& list, int& queue) {
  isVisible() ? batches_->Draw(list, worldClip(), queue) : batches_->HideModels();
}

}  // namespace Engine

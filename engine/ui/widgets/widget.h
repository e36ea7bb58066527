#pragma once

#include <optional>

#include "engine/render/mesh.h"
#include "engine/ui/layout/area.h"

namespace Engine {

class Texture;

// Quads in a widget's own space. Each has four entries in every list: bottom left, top left, top right, bottom right.
struct Quads {
  void Add(const Rect& rect, const Rect& uvRect, const Color& bottom, const Color& top);
  void Clear();

  std::vector<Vector2> verts;
  std::vector<Vector2> uvs;
  std::vector<Color> cols;
};

// An area that its panel draws. A plain widget draws nothing, and serves as a container or a touch region.
class Widget : public Area {
 public:
  static void Describe(Fields<Widget>& fields);

  // Unlike the tint, it is the widget's alone.
  const Color& color() const { return color_; }
  void setColor(const Color& color);

  // The part of the rectangle that is drawn, in fractions of it; a bar shows its value with this.
  void setDrawnPart(const Rect& fractions);
  Rect drawingRect() const;

  // The geometry is filled again before it is next drawn.
  void MarkAsChanged() { isFilled_ = false; }

  // That of the call in which the widget was last drawn; nothing before then.
  std::optional<int> renderQueue() const { return renderQueue_; }

 protected:
  // What the quads are drawn with. Without a texture they are plain colour; solid ones may skip blending.
  struct Surface {
    bool operator==(const Surface&) const = default;

    const Texture* texture = nullptr;
    bool isSolid = false;
  };

  // Both run only for a frame that is drawn. The alpha and tint of the areas are applied afterwards.
  virtual void OnFill(Quads& /*quads*/) {}
  virtual Surface surface() const { return {}; }
  // For widgets that depend on something that does not tell them when it changes.
  virtual void BeforeDraw() {}

  void OnResized() override { MarkAsChanged(); }
  void OnLookChanged() override { placedVersion_ = 0; }

  // Keeps the origin on a whole pixel of the screen.
  bool snapsToPixels_ = false;

 private:
  friend class PanelBatches;

  // True when what is drawn has changed.
  bool Refresh();
  void Place();

  Color color_;
  Rect drawnPart_{0, 0, 1, 1};
  Quads quads_;
  bool isFilled_ = false;

  // The quads as they are drawn, in the world.
  std::vector<Vertex> vertices_;
  Rect worldBounds_;
  Surface drawnWith_;
  uint32_t placedVersion_ = 0;
  std::optional<int> renderQueue_;
};

}  // namespace Engine

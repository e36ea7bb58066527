#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "engine/core/function_ref.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/text/typeface.h"

namespace Engine {

// The glyphs in use, each at the size that it has on the screen, on shelves in one texture. When the texture is full
// it is emptied, and the labels that are still shown put their glyphs back.
class GlyphCache {
 public:
  struct Glyph {
    PixelRect box;  // from the pen's position; empty when there is nothing to draw
    Rect uv;
  };

  static GlyphCache& Shared();

  // Runs `fill`, which gets every glyph of one picture, until they are all in the texture together.
  void FillTogether(float pixelsPerUnit, FunctionRef<void()> fill);

  // Sizes are in pixels.
  Glyph Get(const std::shared_ptr<Typeface>& typeface, unsigned glyph, float size, float spread);

  const Texture* texture() const { return texture_.get(); }
  // Changes when the glyphs given out so far are no longer good.
  uint32_t generation() const { return generation_; }

  void Clear();

 private:
  // A first texture that holds a screen of large text, since growing it means drawing every glyph again at once.
  static constexpr int kFirstSide = 1024, kLargestSide = 4096;

  // Sizes count in quarters of a pixel.
  using Key = std::tuple<std::shared_ptr<Typeface>, unsigned, int, int>;
  struct Shelf {
    int y, height, used;
  };

  void Empty();
  Glyph Store(const GlyphBitmap& bitmap);
  std::optional<PixelRect> Reserve(int width, int height);

  std::map<Key, Glyph> glyphs_;
  std::vector<Shelf> shelves_;
  std::unique_ptr<Texture> texture_;
  int side_ = kFirstSide;
  float pixelsPerUnit_ = 0;
  bool hasOverflowed_ = false;
  uint32_t generation_ = 1;
};

}  // namespace Engine

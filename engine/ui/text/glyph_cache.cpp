#include "engine/ui/text/glyph_cache.h"

#include "engine/render/graphics.h"

namespace Engine {
namespace {

constexpr uint32_t kClearWhite = 0x00FFFFFF;  // so that filtering never darkens an edge
constexpr int kShelfStep = 8;                 // pixels; the heights of shelves are whole steps
constexpr int kShelfSlack = 4;                // a glyph may take a shelf up to a quarter taller than itself

}  // namespace

GlyphCache& GlyphCache::Shared() {
  static GlyphCache cache;
  return cache;
}

void GlyphCache::FillTogether(float pixelsPerUnit, FunctionRef<void()> fill) {
  if (std::exchange(pixelsPerUnit_, pixelsPerUnit) != pixelsPerUnit) Empty();
  fill();
  // The texture grows only for what fails to fit after it has been emptied.
  for (bool wasEmptied = false; std::exchange(hasOverflowed_, false); wasEmptied = true) {
    if (wasEmptied && side_ == kLargestSide) return;
    if (wasEmptied) side_ *= 2;
    Empty();
    fill();
  }
}

GlyphCache::Glyph GlyphCache::Get(const std::shared_ptr<Typeface>& typeface, unsigned glyph, float size, float spread) {
  const int sizeSteps = RoundToInt(size * 4), spreadSteps = RoundToInt(spread * 4);
  const auto [entry, isNew] = glyphs_.try_emplace({typeface, glyph, sizeSteps, spreadSteps});
  if (isNew) entry->second = Store(typeface->Rasterize(glyph, sizeSteps / 4.0f, spreadSteps / 4.0f));
  return entry->second;
}

void GlyphCache::Clear() {
  Empty();
  texture_.reset();
  side_ = kFirstSide;
}

// Cameras gathered earlier in the frame may hold glyphs of the texture.
void GlyphCache::Empty() {
  Graphics::DrawGathered();
  glyphs_.clear();
  shelves_.clear();
  ++generation_;
}

// Each glyph brings a clear rim of its own, so nothing needs wiping when the texture is emptied.
GlyphCache::Glyph GlyphCache::Store(const GlyphBitmap& bitmap) {
  const PixelRect& box = bitmap.box;
  if (box.empty()) return {};
  const std::optional<PixelRect> place = Reserve(box.width + 2, box.height + 2);
  hasOverflowed_ |= !place;
  if (!place) return {};

  std::vector<uint32_t> pixels(static_cast<size_t>(place->width) * place->height, kClearWhite);
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < box.width; ++x) {
      pixels[(y + 1) * place->width + x + 1] |= uint32_t{bitmap.coverage[y * box.width + x]} << 24;
    }
  }
  if (!texture_ || texture_->width() != side_) texture_ = std::make_unique<Texture>(side_, side_);
  texture_->SetPixels(*place, pixels);
  const float texel = 1.0f / side_;
  return {box, {(place->x + 1) * texel, (place->y + 1) * texel, box.width * texel, box.height * texel}};
}

// On the lowest shelf that is tall enough and not much taller, so that glyphs of many sizes do not each open a shelf.
std::optional<PixelRect> GlyphCache::Reserve(int width, int height) {
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool fits = shelf.height >= shelfHeight && shelf.height <= shelfHeight + shelfHeight / kShelfSlack &&
                      shelf.used + width <= side_;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (best) return PixelRect{std::exchange(best->used, best->used + width), best->y, width, height};
  const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  if (width > side_ || y + shelfHeight > side_) return std::nullopt;
  shelves_.push_back({y, shelfHeight, width});
  return PixelRect{0, y, width, height};
}

}  // namespace Engine

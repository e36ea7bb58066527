/*
 * Turns a sprite's name into textured quads. OnFill looks the sprite up, then draws it whole or,
 * if sliced, as up to nine pieces; both ways end in FillPart, which skips empty pieces and colours
 * the rest. Drawing rectangles run upwards from the bottom, and a flipped sprite has a negative
 * width or height in its texture rectangle, which the slicing takes into account.
 */
#include "engine/ui/widgets/image.h"

#include <cmath>
#include <utility>

namespace Engine {
namespace {

// Square units from which drawing without blending saves more than a call of its own costs.
constexpr float kLeastSolidArea = 200 * 200;

// The four cuts across one axis of a sliced sprite. Borders too wide for the length shrink in proportion.
std::array<float, 4> Cuts(float start, float length, float before, float after) {
  // For a length of 10 and borders of 8 and 12, the fit is 0.5: they shrink to 4 and 6, and the
  // middle is left empty.
  const float fit = before + after > std::abs(length) ? std::abs(length) / (before + after) : 1;
  // Borders follow the length's sign. From 1 with a length of -1 and borders of 0.25, the cuts are
  // 1, 0.75, 0.25 and 0.
  const float inwards = std::copysign(fit, length);
  return {start, start + before * inwards, start + length - after * inwards, start + length};
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
  fields.Inherit<Widget>().Add("sprite", &Image::spriteName_).Add("type", &Image::type_).Add("flip", &Image::flip_);
  fields.Add("borderScale", &Image::borderScale_).Add("bottomColor", &Image::bottomColor_);
}

void Image::setSpriteName(std::string_view name) {
  if (name == spriteName_.text) return;
  spriteName_.text = name;
  if (!hasSize()) MakePixelPerfect();
  MarkAsChanged();
}

const Atlas& Image::atlas() const {
  // Held from first use on, which keeps the pointers from atlasSprite good as long as the image
  // lives.
  if (!atlas_) atlas_ = Atlas::Shared();
  return *atlas_;
}

const AtlasSprite* Image::atlasSprite() const { return atlas().Find(spriteName_.text); }

void Image::MakePixelPerfect() {
  if (const AtlasSprite* sprite = atlasSprite()) setSize(sprite->size);
}

Image::Type Image::type() const {
  // A type given in the data wins over the sprite's border.
  if (type_) return *type_;
  const AtlasSprite* sprite = atlasSprite();
  return sprite && sprite->border != Margins() ? Type::Sliced : Type::Simple;
}

void Image::Wake() {
  // Comes before Widget::Wake, so that it finds the sprite's size already set.
  if (!hasSize()) MakePixelPerfect();
  Widget::Wake();
}

void Image::OnFill(Quads& quads) {
  const AtlasSprite* sprite = atlasSprite();
  // An empty name is not missing: it draws the plain rectangle. A name the atlas lacks, or a
  // texture that failed to load, draws nothing.
  const bool isMissing = sprite ? !sprite->texture() : !spriteName_.text.empty();
  if (isMissing || drawingRect().width <= 0 || drawingRect().height <= 0) return;
  // The test for a sprite has to come first, as FillSliced uses it unchecked.
  sprite&& type() == Type::Sliced ? FillSliced(quads) : FillPart(quads, drawingRect(), uvRect());
}

Widget::Surface Image::surface() const {
  const AtlasSprite* sprite = atlasSprite();
  // 200 by 200 just qualifies, while 400 by 99 is 39600 and does not.
  const bool isSolid = (!sprite || sprite->opaque) && width() * height() >= kLeastSolidArea;
  return {sprite ? sprite->texture().get() : nullptr, isSolid};
}

Rect Image::uvRect() const {
  const AtlasSprite* sprite = atlasSprite();
  if (!sprite || !sprite->texture()) return {};
  const Vector2 page(sprite->texture()->width(), sprite->texture()->height());
  const Rect& pixels = sprite->rect;
  // The sprite's rectangle counts down from the top, but v counts up from the bottom. On a page
  // 100 high, a y of 10 and a height of 20 give a v from 0.7 to 0.9.
  Rect uv{pixels.x / page.x, 1 - pixels.yMax() / page.y, pixels.width / page.x, pixels.height / page.y};
  // Flipping starts at the far edge and runs back: 0.2 with a width of 0.3 becomes 0.5 with -0.3.
  if (flip_ == Flip::Horizontal || flip_ == Flip::Both) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
  if (flip_ == Flip::Vertical || flip_ == Flip::Both) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
  return uv;
}

void Image::FillPart(Quads& quads, const Rect& rect, const Rect& uv) const {
  if (rect.width > 0 && rect.height > 0) quads.Add(rect, uv, ColorAt(rect.y), ColorAt(rect.yMax()));
}

void Image::FillSliced(Quads& quads) const {
  const Rect rect = drawingRect(), uv = uvRect();
  Margins border = atlasSprite()->border;
  // When flipped, the drawing's left edge shows the sprite's right one, so the borders change
  // sides.
  if (uv.width < 0) std::swap(border.left, border.right);
  if (uv.height < 0) std::swap(border.bottom, border.top);
  // Absolute, since Cuts takes the direction from the length. A sprite 50 units wide on a quarter
  // of its page has 0.005 per unit, so a border of 10 takes 0.05.
  const Vector2 uvPerUnit = glm::abs(Vector2(uv.width, uv.height)) / atlasSprite()->size;
  const auto xs = Cuts(rect.x, rect.width, border.left * borderScale_, border.right * borderScale_);
  const auto ys = Cuts(rect.y, rect.height, border.bottom * borderScale_, border.top * borderScale_);
  // borderScale_ is left out here: it changes how large the border is drawn, not which part of the
  // texture it shows.
  const auto us = Cuts(uv.x, uv.width, border.left * uvPerUnit.x, border.right * uvPerUnit.x);
  const auto vs = Cuts(uv.y, uv.height, border.bottom * uvPerUnit.y, border.top * uvPerUnit.y);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      FillPart(quads, {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
               {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]});
    }
  }
}

Color Image::ColorAt(float y) const {
  // Measured over the whole widget, not the piece, so the gradient runs on unbroken across slices:
  // 0 at the bottom gives bottomColor_, 1 at the top the widget's colour.
  return bottomColor_ ? Lerp(*bottomColor_, color(), (y - localRect().y) / height()) : color();
}

}  // namespace Engine

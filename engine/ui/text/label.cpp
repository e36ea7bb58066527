/*
 * Turns a label's source text into lines and then into coloured quads. Setting the text or
 * resizing the label merely marks the layout as stale; layout() rebuilds it on demand, through the
 * group if there is one, since the group decides the size. Self-sizing labels are laid out from
 * ResizeChanged, and any label again before drawing if it is stale. OnFill then draws the finished
 * layout with glyphs from the shared cache.
 */
#include "engine/ui/text/label.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout/ui_root.h"
#include "engine/ui/text/glyph_cache.h"
#include "engine/ui/text/label_group.h"
#include "engine/ui/text/localization.h"

namespace Engine {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestFontSize = 10;

Roster<Label> selfSizing;

// Both counters only go up, so the sum changes when either does, and one stored number is enough
// to notice it.
uint32_t TextGeneration() { return Font::generation() + Localization::generation(); }

}  // namespace

// One of the layers that text is drawn in: its shadow, its outline, its face.
struct Label::Pass {
  Vector2 offset;
  float spread = 0;
  std::optional<Color> color;  // the text's own colours without one
};

Label::Label() { snapsToPixels_ = true; }

void Label::Describe(Fields<Label>& fields) {
  fields.Inherit<Widget>().Add("text", &Label::source_).Add("font", &Label::font_).Add("fontSize", &Label::fontSize_);
  fields.Add("align", &Label::alignment_).Add("overflow", &Label::overflow_).Add("maxLines", &Label::maxLines_);
  fields.Add("spacing", &Label::spacing_).Add("bottomColor", &Label::bottomColor_);
  fields.Add("outline", &Label::outline_).Add("outlineColor", &Label::outlineColor_);
  fields.Add("shadow", &Label::shadow_).Add("shadowColor", &Label::shadowColor_);
}

// A key that the table lacks is shown as it stands, as is text without the "@".
const std::string& Label::text() const {
  const std::string* localized = source_.starts_with('@') ? Localization::Find(source_) : nullptr;
  return localized ? *localized : source_;
}

void Label::setText(std::string_view text) {
  if (text == source_) return;
  source_ = text;
  MarkTextChanged();
}

const TextLayout& Label::layout() {
  if (isCurrent()) return layout_;
  if (group_) {
    group_->LayOut();
  } else {
    LayOut(INFINITY);
  }
  return layout_;
}

bool Label::isCurrent() const { return isLaidOut_ && laidOutFor_ == TextGeneration(); }

void Label::LayOut(float largestSize) {
  if (!font_) font_ = Resources::Load<Font>("Normal");
  layout_.SetText(text(), {font_.get(), fontSize_, spacing_});
  BreakLines(std::min(fontSize_, largestSize));
  MarkAsChanged();
  // Set after BreakLines, which may change the label's size: OnResized clears this flag, and a
  // label resized by its own layout would otherwise stay stale.
  isLaidOut_ = true;
  laidOutFor_ = TextGeneration();
}

void Label::ResizeChanged() {
  selfSizing.ForEach([](Label& label) { label.layout(); });
}

void Label::Wake() {
  const AnchorRule rule = AnchorRule::Of(anchor());
  // A height of zero that no anchor stretches means the size was left open, and this overrides the
  // overflow that was set. It has to be settled before OnEnable, which joins the roster by it.
  if (height() == 0 && !rule.stretchesY) {
    overflow_ = width() == 0 && !rule.stretchesX ? Overflow::ResizeFreely : Overflow::ResizeHeight;
  }
  Widget::Wake();
}

// Which labels of a group are shown changes the size that they share.
void Label::OnEnable() {
  Widget::OnEnable();
  if (sizesItself()) selfSizing.Join(*this, seat_);
  if (group_) group_->MarkAsChanged();
}

void Label::OnDisable() {
  selfSizing.Leave(seat_);
  if (group_) group_->MarkAsChanged();
  Widget::OnDisable();
}

void Label::OnResized() { MarkTextChanged(); }

void Label::BeforeDraw() {
  layout();
  const uint32_t generation = GlyphCache::Shared().generation();
  // The quads hold texture coordinates, which go stale when the cache is emptied even though the
  // text is unchanged, so they are filled again.
  if (std::exchange(filledFor_, generation) != generation) MarkAsChanged();
}

void Label::OnFill(Quads& quads) {
  // Outline and shadow shrink with the text: at size 36 out of 48, an outline of 4 is drawn as 3.
  const float shrink = layout_.fontSize() / fontSize_, outline = outline_ * shrink;
  const Color fade{1, 1, 1, color().a};
  const Color shadowColor = shadowColor_.value_or(outline > 0 ? outlineColor_ : Color{0, 0, 0, 0.3f});
  // Later passes cover earlier ones, so the order is shadow, outline, face. The shadow is spread
  // by the outline's width too, to match the outlined shape.
  if (shadow_ != Vector2(0)) FillPass(quads, {shadow_ * shrink, outline, shadowColor * fade});
  if (outline > 0) FillPass(quads, {{}, outline, outlineColor_ * fade});
  FillPass(quads, {});
}

Widget::Surface Label::surface() const { return {GlyphCache::Shared().texture()}; }

void Label::MarkTextChanged() {
  isLaidOut_ = false;
  if (group_) group_->MarkAsChanged();
}

void Label::BreakLines(float fontSize) {
  if (overflow_ == Overflow::ShrinkContent) {
    ShrinkToFit(fontSize);
  } else {
    layout_.Wrap(fontSize, overflow_ == Overflow::ResizeFreely ? INFINITY : width());
  }
  // A self-sizing label takes its height from its lines, so counting the lines that fit in that
  // height would be circular. For shrunken text this cuts what is still too long at the smallest
  // size.
  layout_.Truncate(sizesItself() ? std::max(maxLines_, 0) : LinesThatFit(),
                   overflow_ == Overflow::ResizeFreely ? INFINITY : width());
  if (sizesItself()) setSize({overflow_ == Overflow::ResizeFreely ? layout_.size().x : width(), layout_.size().y});
}

void Label::ShrinkToFit(float fontSize) {
  for (float size = fontSize;; size *= kShrinkStep) {
    const bool areWordsWhole = layout_.Wrap(size, width());
    const bool fits = areWordsWhole && size <= height() && layout_.lines().size() <= LinesThatFit();
    // The size is tested after wrapping, so the last one tried may lie just under the limit: from
    // 12 it goes through 11.4, 10.83 and 10.29 to 9.77, and stops there whether or not the text
    // fits.
    if (fits || !(size > kSmallestFontSize)) return;
  }
}

// The first line needs only the font's size, since the rest of a line's height is air.
size_t Label::LinesThatFit() const {
  // With a height of 90, a font size of 40 and a pitch of 50, two lines fit, where 90 / 50 would
  // allow one. Even a label lower than its font gets one line.
  const int lines = std::max(1, 1 + FloorToInt((height() - layout_.fontSize()) / layout_.linePitch()));
  return maxLines_ > 0 ? std::min(lines, maxLines_) : lines;
}

float Label::AlignmentFraction() const {
  switch (alignment_) {
    case Alignment::Left: return 0;
    case Alignment::Center: return 0.5f;
    case Alignment::Right: return 1;
    default: return FractionOf(pivot()).x;
  }
}

// Every glyph starts on a whole pixel and is drawn at the size that it was rasterised at.
void Label::FillPass(Quads& quads, const Pass& pass) const {
  const float scale = UiRoot::pixelsPerUnit(), size = layout_.fontSize();
  const Rect rect = localRect();
  // The pivot shares out the spare height: a fraction of 1 puts the text at the top of the
  // rectangle, 0 at the bottom.
  const float top = rect.yMax() - (rect.height - layout_.size().y) * (1 - FractionOf(pivot()).y);
  float baseline = top - (TextLayout::kLineHeight / 2 + TextLayout::kBaselineDrop) * size;
  for (const TextLayout::Line& line : layout_.lines()) {
    const float left = rect.x + (rect.width - line.width) * AlignmentFraction();
    for (const TextLayout::Glyph& glyph : std::span(layout_.glyphs()).subspan(line.begin, line.end - line.begin)) {
      if (!glyph.face) continue;
      const float weight = glyph.face->weight * size;
      const auto [box, uv] =
          GlyphCache::Shared().Get(glyph.face->typeface, glyph.index, size * scale, (weight + pass.spread) * scale);
      if (box.empty()) continue;
      // Position and offset are rounded separately, so that shadow and face stay the same whole
      // number of pixels apart for every glyph.
      const Vector2 pen =
          glm::round(Vector2(left + glyph.x + glyph.face->extraAdvance() * size / 2, baseline) * scale) +
          glm::round(pass.offset * scale);
      const auto colorAt = [&](int pixelsUp) {
        if (pass.color) return *pass.color;
        if (glyph.color) return *glyph.color * Color{1, 1, 1, color().a};
        // The blend runs from bottomColor_ at the baseline to color() at twice kBaselineDrop ems
        // above it. Measuring from the baseline, not from each glyph's box, gives tall and short
        // letters one common gradient.
        return Lerp(bottomColor_.value_or(color()), color(), pixelsUp / (2 * TextLayout::kBaselineDrop * size * scale));
      };
      quads.Add({(pen.x + box.x) / scale, (pen.y + box.y) / scale, box.width / scale, box.height / scale}, uv,
                colorAt(box.y), colorAt(box.yMax()));
    }
    baseline -= layout_.linePitch();
  }
}

}  // namespace Engine

/*
 * Reads glyph indices, advances and coverage bitmaps from a font file through FreeType. The public
 * calls go through Open, which opens the file once and remembers a failure; they then answer 0 or
 * an empty bitmap. Rasterize lets FreeType fill the outline and has RoundPen widen it. The face
 * holds the current size and the last glyph loaded, so calls on one Typeface must not overlap.
 */
#include "engine/ui/text/typeface.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace Engine {
namespace {

constexpr float kSubpixels = 64;  // FreeType's outlines are in 26.6 fixed point

// Covers, in a bitmap, everything within a distance of an outline. Unlike stroking it, this leaves no holes where a
// wide pen turns inside a small counter.
class RoundPen {
 public:
  // The bitmap is kept by reference, and its coverage must already have the size of its box.
  RoundPen(GlyphBitmap& bitmap, float radius) : bitmap_(bitmap), radius_(radius) {}

  // The outline's origin is the bitmap's bottom left.
  void Trace(FT_Outline& outline) {
    // Shift and delta stay 0, so the points arrive in plain 26.6 units.
    static constexpr FT_Outline_Funcs kSteps{&Move, &Line, &Conic, &Cubic};
    // FreeType closes each contour with a line back to its start, so the pen needs no step for
    // that.
    FT_Outline_Decompose(&outline, &kSteps, this);
  }

 private:
  static Vector2 Pixels(const FT_Vector* point) { return Vector2(point->x, point->y) / kSubpixels; }
  static RoundPen& Of(void* pen) { return *static_cast<RoundPen*>(pen); }

  // Begins a contour without covering anything. Here and in the other steps, 0 tells FreeType to
  // go on.
  static int Move(const FT_Vector* to, void* pen) {
    Of(pen).at_ = Pixels(to);
    return 0;
  }
  static int Line(const FT_Vector* to, void* pen) {
    Of(pen).LineTo(Pixels(to));
    return 0;
  }
  static int Conic(const FT_Vector* control, const FT_Vector* to, void* pen) {
    // Raises the quadratic curve to the same curve as a cubic. On one axis, from 0 by 3 to 6, the
    // new control points are (0 + 6) / 3 = 2 and (6 + 6) / 3 = 4.
    const Vector2 pull = Pixels(control) * 2.0f;
    Of(pen).CurveTo((Of(pen).at_ + pull) / 3.0f, (Pixels(to) + pull) / 3.0f, Pixels(to));
    return 0;
  }
  static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* pen) {
    Of(pen).CurveTo(Pixels(first), Pixels(second), Pixels(to));
    return 0;
  }

  void CurveTo(Vector2 b, Vector2 c, Vector2 d) {
    // A copy, since LineTo moves at_ with every step.
    const Vector2 a = at_;
    // The count grows with the root of the control polygon's length: 16 pixels take 5 steps, and a
    // curve of no length takes 1, which keeps the division below valid.
    const int steps = 1 + static_cast<int>(std::sqrt(glm::distance(a, b) + glm::distance(b, c) + glm::distance(c, d)));
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps, s = 1 - t;
      LineTo(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t));
    }
  }

  // Covers the pixels whose centres lie near the segment, with round ends, so that consecutive
  // segments join without gaps.
  void LineTo(Vector2 to) {
    const Vector2 from = std::exchange(at_, to);
    const float alongX = to.x - from.x, alongY = to.y - from.y;
    // The lower bound avoids dividing by zero; a segment of no length becomes a round dot.
    const float inverseLength2 = 1 / std::max(alongX * alongX + alongY * alongY, 1e-6f);
    // Coverage falls from full to none across one pixel. With a radius of 2, it is full within
    // 1.5, gone from 2.5, and 127 at exactly 2.
    const float reach = radius_ + 0.5f, solid = std::max(radius_ - 0.5f, 0.0f);
    const PixelRect near = PixelsNear(from, to, reach);
    for (int y = near.y; y < near.yMax(); ++y) {
      uint8_t* const row = &bitmap_.coverage[static_cast<size_t>(y) * bitmap_.box.width];
      for (int x = near.x; x < near.xMax(); ++x) {
        if (row[x] == 255) continue;
        const float pointX = x + 0.5f - from.x, pointY = y + 0.5f - from.y;
        // The nearest point of the segment as a share of its length; clamping it makes the ends
        // round.
        const float share = Clamp01((pointX * alongX + pointY * alongY) * inverseLength2);
        const float gapX = pointX - alongX * share, gapY = pointY - alongY * share;
        const float distance2 = gapX * gapX + gapY * gapY;
        if (distance2 >= reach * reach) continue;
        const float covered = distance2 < solid * solid ? 1 : Clamp01(reach - std::sqrt(distance2));
        // Taking the greater value keeps the filled inside, and overlapping segments do not add
        // up.
        row[x] = std::max(row[x], static_cast<uint8_t>(255 * covered));
      }
    }
  }

  PixelRect PixelsNear(Vector2 a, Vector2 b, float reach) const {
    // The conversion cuts off fractions. From 4.2 to 6.7 with a reach of 1.5, this gives 2 and 9,
    // so columns 2 to 8. Negative values are cut towards 0, which the clipping makes harmless.
    const glm::ivec2 low = glm::min(a, b) - reach, high = glm::max(a, b) + reach + 1.0f;
    return PixelRect{low.x, low.y, high.x - low.x, high.y - low.y}.Intersection(
        {0, 0, bitmap_.box.width, bitmap_.box.height});
  }

  GlyphBitmap& bitmap_;
  float radius_;
  Vector2 at_;
};

// With an xMin of 96 and a spread of 2, the left edge is floor(1.5 - 2) = -1. Pixels outside the
// box have centres at least spread + 0.5 away from the outline, just where the pen's coverage
// ends, so nothing is lost.
PixelRect BoxAround(const FT_Outline& outline, float spread) {
  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  const int left = FloorToInt(box.xMin / kSubpixels - spread), bottom = FloorToInt(box.yMin / kSubpixels - spread);
  return {left, bottom, CeilToInt(box.xMax / kSubpixels + spread) - left,
          CeilToInt(box.yMax / kSubpixels + spread) - bottom};
}

}  // namespace

struct Typeface::Opened {
  // This frees the library's faces as well, so the face must not be released separately.
  ~Opened() { FT_Done_FreeType(library); }

  FT_Library library = nullptr;
  FT_Face face = nullptr;  // the library's
};

Typeface::Typeface(std::string file) : file_(std::move(file)) {}
// Defined here because unique_ptr needs the complete Opened to delete it.
Typeface::~Typeface() = default;

std::shared_ptr<Typeface> Typeface::Load(const std::string& path) {
  const std::string file = Resources::folder() + "/fonts/" + path;
  std::error_code ignored;
  // This looks only for a file; one that is no font shows itself at first use.
  return std::filesystem::is_regular_file(file, ignored) ? std::make_shared<Typeface>(file) : nullptr;
}

unsigned Typeface::IndexOf(char32_t character) { return Open() ? FT_Get_Char_Index(opened_->face, character) : 0; }

float Typeface::AdvanceOf(unsigned glyph) {
  FT_Fixed advance = 0;
  // Unscaled advances come in font units and need no size set: 600 of 1000 units make 0.6 em.
  if (!Open() || FT_Get_Advance(opened_->face, glyph, FT_LOAD_NO_SCALE, &advance) != 0) return 0;
  return static_cast<float>(advance) / opened_->face->units_per_EM;
}

GlyphBitmap Typeface::Rasterize(unsigned glyph, float size, float spread) {
  // With no resolution given, FreeType takes 72 dots per inch, so a point is a pixel.
  if (!Open() || FT_Set_Char_Size(opened_->face, 0, RoundToInt(size * kSubpixels), 0, 0) != 0) return {};
  // Without hinting the shape keeps to the unhinted advances, and without embedded bitmaps there
  // is an outline to trace.
  if (FT_Load_Glyph(opened_->face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_Outline& outline = opened_->face->glyph->outline;
  // A space, for one, has nothing to draw.
  if (outline.n_points == 0) return {};

  GlyphBitmap bitmap{BoxAround(outline, spread)};
  const PixelRect& box = bitmap.box;
  bitmap.coverage.resize(static_cast<size_t>(box.width) * box.height);
  // Moves the box's bottom left to the origin, as the renderer and the pen expect. It shifts by
  // whole pixels, so the glyph keeps its place within a pixel. The outline is the face's own and
  // is changed in place, so it must be loaded afresh on each call.
  FT_Outline_Translate(&outline, -box.x * 64, -box.y * 64);
  const FT_Bitmap target{.rows = static_cast<unsigned>(box.height),
                         .width = static_cast<unsigned>(box.width),
                         .pitch = -box.width,  // from the bottom up
                         .buffer = bitmap.coverage.data(),
                         .num_grays = 256,
                         .pixel_mode = FT_PIXEL_MODE_GRAY};
  FT_Outline_Get_Bitmap(opened_->library, &outline, &target);
  // The pen goes second, because it keeps whatever greater coverage is there.
  if (spread > 0) RoundPen(bitmap, spread).Trace(outline);
  return bitmap;
}

Typeface::Opened* Typeface::Open() {
  if (!opened_) {
    // Kept even when opening fails: the null face then marks the failure, and the file is not
    // tried again.
    opened_ = std::make_unique<Opened>();
    if (FT_Init_FreeType(&opened_->library) != 0 ||
        FT_New_Face(opened_->library, file_.c_str(), 0, &opened_->face) != 0) {
      opened_->face = nullptr;
      Log::Error("{0} is no font.", file_);
    }
  }
  return opened_->face ? opened_.get() : nullptr;
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/pixel_rect.h"

namespace Engine {

// How much of each pixel a glyph covers.
struct GlyphBitmap {
  PixelRect box;                  // from the pen's position on the baseline
  std::vector<uint8_t> coverage;  // row by row from the bottom
};

// A font file under "fonts/". It is mapped into memory when a glyph is first asked of it, and never read as a whole.
class Typeface {
 public:
  explicit Typeface(std::string file);
  ~Typeface();

  // For Resources; the path has its extension.
  static std::shared_ptr<Typeface> Load(const std::string& path);

  // 0 for a character that it lacks.
  unsigned IndexOf(char32_t character);
  // In ems.
  float AdvanceOf(unsigned glyph);

  // `size` is the pixels to an em. The shape grows by `spread` pixels on every side, with round corners.
  GlyphBitmap Rasterize(unsigned glyph, float size, float spread);

 private:
  struct Opened;

  // Null when the file is no font; that is logged once.
  Opened* Open();

  std::string file_;
  std::unique_ptr<Opened> opened_;
};

}  // namespace Engine

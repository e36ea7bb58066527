#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/text/font.h"

namespace Engine {

// Text broken into lines and measured, in interface units. It needs no graphics device.
//
// "[RRGGBB]" or "[RRGGBBAA]" in the text begins a colour and "[-]" ends it; any other bracket stands as it is.
class TextLayout {
 public:
  struct Style {
    const Font* font = nullptr;
    float fontSize = 0;
    Vector2 spacing;  // ems added between characters, and between lines
  };
  struct Glyph {
    char32_t character;
    const Font::Face* face;
    unsigned index;  // within the typeface
    float advance;   // ems
    std::optional<Color> color;
    float x = 0;  // from the start of its line
  };
  struct Line {
    size_t begin, end;
    float width;
  };

  // The height of a line, and how far beneath its middle the baseline lies, in ems.
  static constexpr float kLineHeight = 1.2f, kBaselineDrop = 0.37f;

  // Without its colour codes.
  static std::string PlainText(std::string_view text);

  void SetText(std::string_view text, const Style& style);

  // Breaks lines between words and between ideographs. False when a word was too long, and so had to be split.
  bool Wrap(float fontSize, float width);

  // Drops the lines after the first `count`, and ends the last with an ellipsis if there were any.
  void Truncate(size_t count, float width);

  const std::vector<Glyph>& glyphs() const { return glyphs_; }
  const std::vector<Line>& lines() const { return lines_; }
  float fontSize() const { return style_.fontSize; }
  float linePitch() const { return (kLineHeight + style_.spacing.y) * style_.fontSize; }
  Vector2 size() const;

 private:
  Glyph Shape(char32_t character, std::optional<Color> color) const;
  bool MayBreakBefore(size_t index) const;
  Line MeasureLine(size_t begin, size_t end);

  Style style_;
  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
};

}  // namespace Engine

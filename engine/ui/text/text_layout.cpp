/*
 * Shapes a string into glyphs and breaks them into lines. SetText comes first and leaves no lines;
 * Wrap then makes them, and Truncate cuts what Wrap made. Advances are kept in ems, so Wrap can
 * run again at another size without shaping the text anew. Truncate drops glyphs, so a later Wrap
 * sees the shortened text until SetText is called again.
 */
#include "engine/ui/text/text_layout.h"

#include <utf8.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr std::u32string_view kNeverBeginsLine = U"!%),.:;?]、。，．！？：；）】》」』”…";
constexpr std::u32string_view kNeverEndsLine = U"([（【《「『“";
constexpr std::string_view kEndOfColor = "[-]";

// Takes a colour code off the front of the text, if one is there.
bool TakeColorCode(std::string_view& text, std::optional<Color>& color) {
  if (!text.starts_with('[')) return false;
  const size_t close = text.find(']');
  if (close == std::string_view::npos) return false;
  // In "[FF0000]" the bracket closes at 7, so the six characters from 1 are read. If they are no
  // colour, the text stays untouched and the caller takes the bracket as a character.
  const std::optional<Color> begun = Color::FromHex(text.substr(1, close - 1));
  if (!begun && !text.starts_with(kEndOfColor)) return false;
  color = begun;
  text.remove_prefix(close + 1);
  return true;
}

// A byte that is no UTF-8 becomes the replacement character.
char32_t TakeCharacter(std::string_view& text) {
  auto next = text.begin();
  char32_t character = U'\uFFFD';
  try {
    character = utf8::next(next, text.end());
  } catch (const utf8::exception&) {
    // Stepping over exactly one byte makes the callers' loops end, whatever the bytes are.
    next = text.begin() + 1;
  }
  text = {next, text.end()};
  return character;
}

}  // namespace

std::string TextLayout::PlainText(std::string_view text) {
  std::string plain;
  for (std::optional<Color> ignored; !text.empty();) {
    if (!TakeColorCode(text, ignored)) utf8::append(TakeCharacter(text), std::back_inserter(plain));
  }
  return plain;
}

void TextLayout::SetText(std::string_view text, const Style& style) {
  style_ = style;
  glyphs_.clear();
  lines_.clear();
  // Colours do not nest: "[-]" goes back to none, not to the colour before.
  for (std::optional<Color> color; !text.empty();) {
    if (!TakeColorCode(text, color)) glyphs_.push_back(Shape(TakeCharacter(text), color));
  }
}

// Fills lines greedily. With glyphs 5 wide and a width of 20, the "d" of "ab cd" reaches 25, so
// the line ends at the last break, before "c", and the walk resumes there with the pen at 0.
bool TextLayout::Wrap(float fontSize, float width) {
  style_.fontSize = fontSize;
  lines_.clear();
  bool areWordsWhole = true;
  size_t begin = 0, lastBreak = 0;
  float pen = 0;
  for (size_t i = 0; i < glyphs_.size();) {
    const char32_t character = glyphs_[i].character;
    if (MayBreakBefore(i)) lastBreak = i;
    pen += glyphs_[i].advance * fontSize;
    const bool sticksOut = pen > width && character != ' ';
    areWordsWhole &= !sticksOut || lastBreak > begin;
    // A glyph wider than the line stays there alone; moving it to the next line would repeat for
    // ever.
    if (character != '\n' && (!sticksOut || i == begin)) {
      ++i;
      continue;
    }
    const size_t end = character == '\n' || lastBreak <= begin ? i : lastBreak;
    lines_.push_back(MeasureLine(begin, end));
    // A line break belongs to no line, so it is stepped over.
    i = begin = character == '\n' ? end + 1 : end;
    pen = 0;
  }
  // Text that ends in a line break gets an empty last line; empty text gets no line.
  if (!glyphs_.empty()) lines_.push_back(MeasureLine(begin, glyphs_.size()));
  return areWordsWhole;
}

void TextLayout::Truncate(size_t count, float width) {
  // A count of 0 sets no limit.
  if (count == 0 || lines_.size() <= count) return;
  lines_.resize(count);
  Line& last = lines_.back();
  const Glyph ellipsis = Shape(U'…', glyphs_[last.begin].color);
  // With glyphs 5 wide, a full line of 20 and an ellipsis of 10, two glyphs go. If nothing fits
  // beside it, the ellipsis stands alone.
  while (last.end > last.begin && last.width + ellipsis.advance * style_.fontSize > width) {
    last = MeasureLine(last.begin, last.end - 1);
  }
  // A line is a range of indices, so the ellipsis has to follow its last glyph directly.
  glyphs_.resize(last.end);
  glyphs_.push_back(ellipsis);
  last = MeasureLine(last.begin, glyphs_.size());
}

Vector2 TextLayout::size() const {
  if (lines_.empty()) return {};
  const float widest = std::ranges::max(lines_, {}, &Line::width).width;
  // Spacing counts between lines only: three lines at size 10 with a spacing of 0.1 take 2 * 13 +
  // 12 = 38.
  return {widest, (lines_.size() - 1) * linePitch() + kLineHeight * style_.fontSize};
}

TextLayout::Glyph TextLayout::Shape(char32_t character, std::optional<Color> color) const {
  // Control characters, line breaks among them, get no face and no advance.
  const Font::Face* face = style_.font && character >= ' ' ? &style_.font->FaceFor(character) : nullptr;
  if (!face || !face->typeface) return {character, nullptr, 0, 0, color};
  const unsigned index = face->typeface->IndexOf(character);
  return {character, face, index, face->typeface->AdvanceOf(index) + face->extraAdvance() + style_.spacing.x, color};
}

bool TextLayout::MayBreakBefore(size_t index) const {
  if (index == 0) return false;
  const char32_t before = glyphs_[index - 1].character, after = glyphs_[index].character;
  // After several spaces the break thus falls before the next word, and the spaces stay behind,
  // where MeasureLine trims them.
  if (after == ' ' || kNeverBeginsLine.find(after) != std::u32string_view::npos) return false;
  if (kNeverEndsLine.find(before) != std::u32string_view::npos) return false;
  return before == ' ' || IsIdeograph(before) || IsIdeograph(after);
}

// Spaces at the end of a line take no room.
TextLayout::Line TextLayout::MeasureLine(size_t begin, size_t end) {
  while (end > begin && glyphs_[end - 1].character == ' ') --end;
  // Trimmed spaces lie outside the returned range, and their x is not updated.
  float pen = 0;
  for (size_t i = begin; i < end; ++i) glyphs_[i].x = std::exchange(pen, pen + glyphs_[i].advance * style_.fontSize);
  return {begin, end, pen};
}

}  // namespace Engine

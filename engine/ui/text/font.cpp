/*
 * Chooses the face that draws a character. A font with a replacement hands the question on, so the
 * last font of the chain decides between its own face and fall-back.
 */
#include "engine/ui/text/font.h"

namespace Engine {
namespace {

uint32_t replacementCount = 0;

}  // namespace

void Font::Face::Describe(Fields<Face>& fields) {
  fields.Add("typeface", &Face::typeface).Add("weight", &Face::weight);
}

void Font::Describe(Fields<Font>& fields) {
  fields.Add("replacement", &Font::replacement_).Add("face", &Font::face_).Add("fallback", &Font::fallback_);
}

uint32_t Font::generation() { return replacementCount; }

void Font::setReplacement(std::shared_ptr<Font> font) {
  // Walks the whole chain before anything changes, since a loop in it would make FaceFor recurse
  // without end.
  for (const Font* next = font.get(); next; next = next->replacement_.get()) {
    if (next == this) throw std::invalid_argument("A font cannot be its own replacement.");
  }
  if (font == replacement_) return;
  replacement_ = std::move(font);
  ++replacementCount;
}

const Font::Face& Font::FaceFor(char32_t character) const {
  if (replacement_) return replacement_->FaceFor(character);
  if (!fallback_.typeface) return face_;
  // Glyph index 0 counts as a missing character.
  const bool isLacking = IsIdeograph(character) || !face_.typeface || face_.typeface->IndexOf(character) == 0;
  return isLacking && fallback_.typeface->IndexOf(character) != 0 ? fallback_ : face_;
}

}  // namespace Engine

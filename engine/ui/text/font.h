#pragma once

#include <memory>

#include "engine/core/resources.h"
#include "engine/ui/text/typeface.h"

namespace Engine {

// Chinese and Japanese script with its punctuation, where a line may break between any two characters.
constexpr bool IsIdeograph(char32_t character) {
  return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFF60);
}

// What a label is written in: "fonts/<name>.json". A reference font has only a replacement, which can be swapped while
// labels use it.
class Font {
 public:
  static constexpr std::string_view kFolder = "fonts";

  // A typeface together with the ems by which its strokes are thickened, which also rounds their ends.
  struct Face {
    static void Describe(Fields<Face>& fields);

    // The ems that a thickened glyph needs beyond its own advance, half on either side.
    float extraAdvance() const { return weight * 1.3f; }

    std::shared_ptr<Typeface> typeface;
    float weight = 0;
  };

  static void Describe(Fields<Font>& fields);

  // Changes whenever any font's replacement does.
  static uint32_t generation();

  const std::shared_ptr<Font>& replacement() const { return replacement_; }
  // Throws std::invalid_argument for one that leads back to this font.
  void setReplacement(std::shared_ptr<Font> font);

  // The fall-back serves what the face lacks, and all ideographs, so that they match each other.
  const Face& FaceFor(char32_t character) const;

 private:
  std::shared_ptr<Font> replacement_;
  Face face_, fallback_;
};

}  // namespace Engine

#pragma once

#include "engine/ui/text/text_layout.h"
#include "engine/ui/widgets/widget.h"

namespace Engine {

class LabelGroup;

// UTF-8 text, drawn at the screen's own resolution. A text that begins with "@" is a key of the localisation table,
// and follows the language. Without a size the label is as large as its text. A LabelGroup may make it smaller.
class Label : public Widget {
 public:
  enum class Alignment { Automatic, Left, Center, Right };  // automatic follows the pivot
  enum class Overflow {
    ShrinkContent,  // wraps, and makes the font smaller until all fits
    ClampContent,   // wraps, and ends in an ellipsis
    ResizeFreely,
    ResizeHeight
  };

  Label();

  static void Describe(Fields<Label>& fields);

  // In the current language.
  const std::string& text() const;
  // As it was set, so possibly a key.
  const std::string& sourceText() const { return source_; }
  void setText(std::string_view text);

  const std::shared_ptr<Font>& font() const { return font_; }
  float fontSize() const { return fontSize_; }

  // The lines as they are shown.
  const TextLayout& layout();

  // For the frame loop: labels whose size follows their text take it.
  static void ResizeChanged();

 protected:
  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnResized() override;
  void BeforeDraw() override;
  void OnFill(Quads& quads) override;
  Surface surface() const override;

 private:
  friend class LabelGroup;
  struct Pass;

  bool sizesItself() const { return overflow_ == Overflow::ResizeFreely || overflow_ == Overflow::ResizeHeight; }
  bool isCurrent() const;
  void MarkTextChanged();
  // At its own font size or at `largestSize`, whichever is smaller.
  void LayOut(float largestSize);
  void BreakLines(float fontSize);
  float AlignmentFraction() const;
  void ShrinkToFit(float fontSize);
  size_t LinesThatFit() const;
  void FillPass(Quads& quads, const Pass& pass) const;

  std::string source_;
  std::shared_ptr<Font> font_;
  float fontSize_ = 48;
  Alignment alignment_ = Alignment::Automatic;
  Overflow overflow_ = Overflow::ShrinkContent;
  int maxLines_ = 0;  // 0 for as many as fit
  Vector2 spacing_;   // ems
  std::optional<Color> bottomColor_;
  float outline_ = 0;  // its width
  Color outlineColor_ = kBlack;
  Vector2 shadow_;  // its offset
  std::optional<Color> shadowColor_;

  RosterSeat seat_;
  Ref<LabelGroup> group_;
  TextLayout layout_;
  bool isLaidOut_ = false;
  uint32_t laidOutFor_ = 0;  // the generations of fonts and language
  uint32_t filledFor_ = 0;   // the generation of the glyph cache
};

}  // namespace Engine

/*
 * Holds the look of a label as plain data: font, colours, spacing, effect and overflow. A style
 * that sets nothing is black text of size 16 with no gradient, effect or modifier.
 */
#pragma once

#include "engine/ui/text/label.h"

namespace Orvane {

// A named look for labels, kept for authoring tools.
struct UITextStyle {
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
  enum class Alignment { Automatic, Left, Center, Right, Justified };
  enum class Effect { None, Shadow, Outline, Outline8 };
  enum class Modifier { None, ToUppercase, ToLowercase, Custom };

  static void Describe(Engine::Fields<UITextStyle>& fields);

  std::string name;
  std::shared_ptr<Engine::Font> font, fontObject;
  int fontSize = 16;
  FontStyle fontStyle = FontStyle::Normal;
  Engine::Color fontColor = Engine::kBlack;
  Alignment alignment = Alignment::Automatic;

  // Spacing is held twice, as whole numbers and as fractions, and this flag goes with the second
  // pair.
  bool useFloatSpacing = false;
  int spacingX = 0, spacingY = 0;
  float floatSpacingX = 0, floatSpacingY = 0;

  bool useGradient = false;
  Engine::Color gradientTop = Engine::kWhite;
  // Opaque light grey, so the default gradient darkens downwards from white.
  Engine::Color gradientBottom{0.7f, 0.7f, 0.7f, 1};

  Effect effectStyle = Effect::None;
  Engine::Color effectColor = Engine::kBlack;
  Engine::Vector2 effectDistance{1};

  Modifier modifier = Modifier::None;
  Engine::Label::Overflow overflow = Engine::Label::Overflow::ShrinkContent;
  bool overflowEllipsis = false;
  int overflowWidth = 0, overflowHeight = 0;
};

}  // namespace Orvane

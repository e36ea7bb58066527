/*
 * Reads one line of text into a Solid. Parse takes the shape word first, then offers each further
 * word to the readers in turn; one that does not know the word returns false without taking
 * anything, and what is left must be a colour. Word and Numbers move next_ past what they take.
 * Placement words only gather values, which Place combines with the copies at the end.
 */
#include "engine/render/model/solid_parser.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

constexpr int kMostSides = 64;
constexpr size_t kMostCopies = 1024;

Matrix4 Moved(const Vector3& offset) { return Compose(offset, {}, Vector3(1)); }

class SolidParser {
 public:
  SolidParser(const DataNode& line, const Palette& palette, const Finish& inherited)
      : line_(line), palette_(palette), words_(Split(line.AsText(), " ")) {
    // Doubled spaces would otherwise leave empty words, to be read as colours.
    std::erase(words_, "");
    solid_.finish = inherited;
  }

  Solid Parse() && {
    ReadShape();
    while (next_ < words_.size()) {
      const std::string_view word = Word();
      // Keywords go first, so a palette colour named like one cannot be reached by its bare name.
      if (!ReadPlacement(word) && !ReadCopies(word) && !ReadForm(word) && !ReadFinish(word)) ReadColor(word);
    }
    const bool needsPoints = solid_.shape == Shape::Extrude || solid_.shape == Shape::Lathe;
    if (needsPoints && solid_.points.empty()) Fail("this shape needs points");
    // Waits for all words, since the lift depends on the height, which "to" can still change.
    Place();
    return std::move(solid_);
  }

 private:
  void ReadShape() {
    const std::string_view word = Word();
    const auto shapes = EnumMembers<Shape>();
    const auto found = std::ranges::find(shapes, word, [](const EnumMember& shape) { return ToLower(shape.name); });
    if (found == shapes.end()) Fail(Format("there is no shape \"{0}\"", word));
    solid_.shape = static_cast<Shape>(found->value);
    if (solid_.shape == Shape::Use) solid_.used = Word();
    if (solid_.shape != Shape::Use && solid_.shape != Shape::Group && solid_.shape != Shape::Lathe) ReadSize();
  }

  void ReadSize() {
    const std::vector<float> numbers = Numbers(1, 3);
    if (std::ranges::min(numbers) <= 0) Fail("a size must be above 0");
    // "box 1 2" becomes (1, 2, 1), "box 1" a cube, and "quad 1 2" lies flat as (1, 0, 2).
    const float width = numbers[0], last = numbers.back();
    if (solid_.shape == Shape::Quad || solid_.shape == Shape::Disc) {
      solid_.size = {width, 0, last};
    } else {
      solid_.size = {width, numbers.size() == 3 ? numbers[1] : last, numbers.size() == 3 ? last : width};
    }
  }

  bool ReadPlacement(std::string_view word) {
    if (word == "at" || word == "on" || word == "under" || word == "from") {
      position_ = Point();
      // In heights: "on" and "from" lift the centre by half so that the base is on the point,
      // "under" hangs the solid below it.
      lift_ = word == "at" ? 0 : word == "under" ? -0.5f : 0.5f;
    } else if (word == "to") {
      // Measured from the position read so far, so "from" has to come before "to".
      Reach(Point() - position_);
    } else if (word == "turn") {
      rotation_ = Euler(Point());
    } else if (word == "scale") {
      const std::vector<float> numbers = Numbers(1, 3);
      if (numbers.size() == 2) Fail("scale takes one number or three");
      scale_ = numbers.size() == 1 ? Vector3(numbers[0]) : Vector3(numbers[0], numbers[1], numbers[2]);
    } else {
      return false;
    }
    return true;
  }

  // Stands the solid on its position and stretches it along `span`.
  void Reach(const Vector3& span) {
    // Zero for a vertical span, hence kRight below: straight down is then half a turn about it.
    const Vector3 axis = Normalized(glm::cross(kUp, span));
    solid_.size.y = glm::length(span);
    // A span of (0, 3, 4) gives height 5 and acos(0.6), about 53 degrees. The clamp keeps rounding
    // from passing 1, where acos has no value.
    const float angle = glm::degrees(std::acos(glm::clamp(Normalized(span).y, -1.f, 1.f)));
    rotation_ = AngleAxis(angle, axis == Vector3(0) ? kRight : axis);
  }

  bool ReadCopies(std::string_view word) {
    if (word == "mirror") {
      // Each letter doubles the copies, so "xz" makes four.
      for (const char letter : Word()) {
        Vector3 flip(1);
        flip[Axis(letter)] = -1;
        Multiply(2, Compose({}, {}, flip));
      }
    } else if (word == "repeat") {
      const std::vector<float> numbers = Numbers(4, 4);
      Multiply(RoundToInt(numbers[0]), Moved({numbers[1], numbers[2], numbers[3]}));
    } else if (word == "ring") {
      const int count = RoundToInt(Number());
      Vector3 axis(0);
      // A one-letter word after the count is taken as the axis; otherwise the ring turns about y.
      axis[Peek().size() == 1 ? Axis(Word()[0]) : 1] = 1;
      Multiply(count, Compose({}, AngleAxis(360.f / std::max(count, 1), axis), Vector3(1)));
    } else {
      return false;
    }
    return true;
  }

  // Makes `count` of every copy so far, each one `step` further than the last.
  void Multiply(int count, const Matrix4& step) {
    const size_t before = copies_.size();
    if (count < 1 || before * count > kMostCopies) Fail(Format("expected from 1 to {0} copies", kMostCopies));
    // With 2 copies and a count of 3, copies 2 and 3 are one step from 0 and 1, and 4 and 5 one
    // step from 2 and 3.
    for (size_t i = before; i < before * count; ++i) copies_.push_back(step * copies_[i - before]);
  }

  bool ReadForm(std::string_view word) {
    if (word == "bevel") {
      solid_.bevel = std::max(Number(), 0.f);
    } else if (word == "sides") {
      solid_.sides = RoundToInt(Number());
      if (solid_.sides < 3 || solid_.sides > kMostSides) Fail(Format("expected from 3 to {0} sides", kMostSides));
    } else if (word == "taper") {
      const std::vector<float> numbers = Numbers(1, 2);
      solid_.taper = {numbers.front(), numbers.back()};
    } else if (word == "points") {
      const std::vector<float> numbers = Numbers(4, 512);
      if (numbers.size() % 2 != 0) Fail("points come in pairs of numbers");
      for (size_t i = 0; i < numbers.size(); i += 2) solid_.points.emplace_back(numbers[i], numbers[i + 1]);
    } else {
      return false;
    }
    return true;
  }

  bool ReadFinish(std::string_view word) {
    // Flags are only ever set here, so a line cannot undo a glow, smooth or hide from its group.
    Finish& finish = solid_.finish;
    if (word == "fade" || word == "top") {
      (word == "fade" ? finish.fade : finish.top) = ParseModelColor(Word(), palette_, line_);
    } else if (word == "glow" || word == "smooth") {
      (word == "glow" ? finish.glow : finish.smooth) = true;
    } else if (word == "hide") {
      // Takes one side or more, as in "hide -y +x". IsSide checks only the sign and length; Axis
      // refuses a wrong letter.
      do {
        const std::string_view side = Word();
        if (!IsSide(side)) Fail("expected a side such as -y");
        (side[0] == '+' ? finish.hideAlong : finish.hideAgainst)[Axis(side[1])] = true;
      } while (IsSide(Peek()));
    } else {
      return false;
    }
    return true;
  }

  void ReadColor(std::string_view word) {
    const size_t equals = word.find('=');
    if (equals == word.npos) {
      solid_.finish.color = ParseModelColor(word, palette_, line_);
    } else {
      // In "trim=wood" the value wood is looked up in the surrounding palette; Enter later hands
      // the colour on as trim.
      solid_.colors.emplace_back(word.substr(0, equals), ParseModelColor(word.substr(equals + 1), palette_, line_));
    }
  }

  // Groups, used models and shapes given by points bring their own origin.
  void Place() {
    // Relies on the order of Shape: a shape declared from Extrude on gets no lift.
    const bool isCentred = solid_.shape < Shape::Extrude;
    // The lift is applied first, so it turns and scales with the solid: a box of height 2 "on" a
    // point is lifted by 1.
    const Matrix4 placement =
        Compose(position_, rotation_, scale_) * Moved({0, isCentred ? lift_ * solid_.size.y : 0, 0});
    // The copy comes last, so mirrors and rings work about the parent's origin, not the solid's.
    for (const Matrix4& copy : copies_) solid_.placements.push_back(copy * placement);
  }

  static bool IsSide(std::string_view word) { return word.size() == 2 && (word[0] == '+' || word[0] == '-'); }

  int Axis(char letter) const {
    if (letter < 'x' || letter > 'z') Fail("expected an axis: x, y or z");
    return letter - 'x';
  }

  std::string_view Peek() const { return next_ < words_.size() ? words_[next_] : ""; }

  std::string_view Word() {
    if (next_ == words_.size()) Fail("the line ends too soon");
    return words_[next_++];
  }

  std::vector<float> Numbers(size_t least, size_t most) {
    const std::string_view after = words_[next_ - 1];
    std::vector<float> numbers;
    // Takes every number in reach, so that one too many is reported here instead of being read as
    // a colour.
    for (std::optional<float> number; (number = ParseFloat(Peek())) && std::isfinite(*number); ++next_) {
      numbers.push_back(*number);
    }
    if (numbers.size() < least || numbers.size() > most) {
      Fail(Format(least == most ? "\"{0}\" takes {1} number(s)" : "\"{0}\" takes {1} to {2} numbers", after, least,
                  most));
    }
    return numbers;
  }

  float Number() { return Numbers(1, 1)[0]; }

  Vector3 Point() {
    const std::vector<float> numbers = Numbers(3, 3);
    return {numbers[0], numbers[1], numbers[2]};
  }

  [[noreturn]] void Fail(std::string_view problem) const {
    line_.Fail(Format("{0}, in \"{1}\"", problem, line_.AsText()));
  }

  const DataNode& line_;
  const Palette& palette_;
  std::vector<std::string_view> words_;
  size_t next_ = 0;

  Solid solid_;
  Vector3 position_, scale_{1};
  Quaternion rotation_;
  float lift_ = 0;  // of the centre above the position, in heights
  // One identity to start from, so a line without copy words still gets a placement.
  std::vector<Matrix4> copies_{Matrix4(1)};
};

}  // namespace

Color ParseModelColor(std::string_view text, const Palette& palette, const DataNode& place) {
  const size_t star = text.find('*');
  const std::string_view name = text.substr(0, star);
  const std::optional<float> shade = star == text.npos ? 1 : ParseFloat(text.substr(star + 1));

  std::optional<Color> color;
  if (name.starts_with('#')) color = Color::FromHex(name.substr(1));
  if (const auto found = palette.find(name); found != palette.end()) color = found->second;
  if (!color || !shade) place.Fail(Format("\"{0}\" is neither a known word nor a colour", text));

  // "*0.8" moves 0.2 of the way to black, so 0.5 becomes 0.4; "*1.2" moves 0.2 of the way to
  // white, giving 0.6. Alpha stays.
  const float extreme = *shade > 1 ? 1 : 0;
  return Lerp(*color, Color{extreme, extreme, extreme, color->a}, std::abs(*shade - 1));
}

Solid ParseSolid(const DataNode& line, const Palette& palette, const Finish& inherited) {
  return SolidParser(line, palette, inherited).Parse();
}

}  // namespace Engine

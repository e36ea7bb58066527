#pragma once

#include <array>
#include <string>
#include <vector>

// What the <svg> tag of a file says, in interface units. Whatever fails throws std::runtime_error with the file's name.
class SvgFile {
 public:
  explicit SvgFile(std::string path);

  // Into a PNG file, through rsvg-convert. `resolution` is the pixels to a unit, unless the tag has a data-resolution.
  void Render(const std::string& pngPath, double resolution) const;

  double width() const { return Length("width"); }
  double height() const { return Length("height"); }

  // Left, bottom, right and top, from a data-border of one, two or four numbers.
  std::array<double, 4> border() const;

 private:
  // Empty when the tag lacks the attribute.
  std::vector<double> Numbers(const std::string& attribute) const;
  double Length(const std::string& attribute) const;
  [[noreturn]] void Fail(const std::string& problem) const;

  std::string path_;
  std::string tag_;
};

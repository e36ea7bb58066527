/*
 * Reads the opening <svg> tag of a file and has rsvg-convert draw the picture. The constructor
 * keeps the tag as text in one uniform spelling; sizes and borders are parsed from it on every
 * call, so a bad attribute throws only when it is asked for.
 */
#include "tools/bake/sprites/svg_file.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

bool Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  // posix_spawnp needs the null to find the end. No shell is involved, so paths with spaces need
  // no quoting.
  arguments.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
  return waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

SvgFile::SvgFile(std::string path) : path_(std::move(path)) {
  std::ifstream file(path_);
  // Cutting at each '>' skips a declaration ahead of the tag. A file that does not open yields no
  // piece, and fails below as one without a tag.
  for (std::string piece; tag_.empty() && std::getline(file, piece, '>');) {
    if (const size_t start = piece.find("<svg"); start != std::string::npos) tag_ = piece.substr(start);
  }
  if (tag_.empty()) Fail("there is no <svg> tag");
  // Numbers looks for a space before the name and double quotes around the value, so line breaks
  // and single quotes are evened out first.
  std::ranges::replace_if(
      tag_, [](unsigned char letter) { return std::isspace(letter); }, ' ');
  std::ranges::replace(tag_, '\'', '"');
}

void SvgFile::Render(const std::string& pngPath, double resolution) const {
  if (!Numbers("data-resolution").empty()) resolution = Length("data-resolution");
  // At least one pixel, however small the picture: 10.3 units at resolution 2 give 21, and 0.1
  // units give 1.
  const auto pixels = [&](double units) { return std::to_string(std::max(1L, std::lround(units * resolution))); };
  if (!Run({"rsvg-convert", "-w", pixels(width()), "-h", pixels(height()), "-o", pngPath, path_})) {
    Fail("rsvg-convert could not render it");
  }
}

std::array<double, 4> SvgFile::border() const {
  const std::vector<double> numbers = Numbers("data-border");
  if (numbers.size() == 3 || numbers.size() > 4) Fail("data-border takes one, two or four numbers");
  std::array<double, 4> sides{};
  // One number serves all sides. Two repeat, so "8 4" gives left 8, bottom 4, right 8 and top 4.
  for (size_t i = 0; i < sides.size() && !numbers.empty(); ++i) sides[i] = numbers[i % numbers.size()];
  if (std::ranges::min(sides) < 0 || sides[0] + sides[2] > width() || sides[1] + sides[3] > height()) {
    Fail("data-border does not fit into the picture");
  }
  return sides;
}

std::vector<double> SvgFile::Numbers(const std::string& attribute) const {
  // The leading space keeps "width" from matching inside "stroke-width".
  const std::string opening = ' ' + attribute + "=\"";
  const size_t found = tag_.find(opening);
  if (found == std::string::npos) return {};
  const size_t start = found + opening.size();
  std::istringstream text(tag_.substr(start, tag_.find('"', start) - start));
  std::vector<double> numbers;
  for (double number; text >> number;) numbers.push_back(number);
  // Reading stops short of the end at anything but a number, so "24px" fails here.
  if (!text.eof()) Fail(attribute + " takes plain numbers");
  return numbers;
}

double SvgFile::Length(const std::string& attribute) const {
  const std::vector<double> numbers = Numbers(attribute);
  if (numbers.size() != 1 || numbers[0] <= 0) Fail("<svg> needs a " + attribute + " above zero");
  return numbers[0];
}

void SvgFile::Fail(const std::string& problem) const { throw std::runtime_error(path_ + ": " + problem); }

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture with straight alpha, row by row from the top. Whatever fails throws std::runtime_error.
class Bitmap {
 public:
  struct Pixel {
    uint8_t r, g, b, a;
  };

  Bitmap(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

  static Bitmap ReadPng(const std::string& path);
  void WritePng(const std::string& path) const;
  // In the format of engine/render/texture_runs.h.
  void WriteRuns(const std::string& path) const;

  int width() const { return width_; }
  int height() const { return height_; }
  bool isOpaque() const;

  // Gives the clear pixels along an edge their neighbours' colour, so that filtering draws no dark fringe.
  void BleedColors();

  // Copies `source` here with its outermost pixels repeated once around it, so that filtering never reaches a
  // neighbour. The place is that of the source's own top left pixel.
  void PasteWithRim(const Bitmap& source, int left, int top);

 private:
  Pixel& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Pixel& Nearest(int x, int y) const;
  Pixel ColorAround(int x, int y) const;

  int width_, height_;
  std::vector<Pixel> pixels_;
};

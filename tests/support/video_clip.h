#pragma once

#include <string>

// A clip whose lower half is blue, and whose upper half gets redder with every picture: picture i has i / pictures.
struct VideoClip {
  int width = 70, height = 48;
  int pictures = 10;
  int picturesPerSecond = 10;
};

// The bytes of an H.264 MP4 file, made by the ffmpeg program.
std::string MakeVideoClip(const VideoClip& clip = {});

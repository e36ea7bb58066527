/*
 * Draws raw RGB pictures in memory, has ffmpeg encode them in a temporary folder, and reads the
 * result back before that folder goes.
 */
#include "tests/support/video_clip.h"

#include "engine/core/format.h"
#include "engine/core/read_file.h"
#include "tests/support/shell.h"
#include "tests/support/temp_folder.h"

std::string MakeVideoClip(const VideoClip& clip) {
  std::string pixels;
  for (int picture = 0; picture < clip.pictures; ++picture) {
    // Of ten pictures, number 3 has a red of 255 * 3 / 10 = 76; the last stops at 229.
    const char red[] = {static_cast<char>(255 * picture / clip.pictures), 0, 0}, blue[] = {0, 0, '\xFF'};
    for (int i = 0, count = clip.width * clip.height; i < count; ++i) pixels.append(i < count / 2 ? red : blue, 3);
  }
  const TempFolder folder;
  folder.Write("pixels", pixels);
  Shell(Engine::Format(
      "ffmpeg -nostdin -v error -f rawvideo -pix_fmt rgb24 -s {0}x{1} -r {2} -i {3} -c:v libx264 -crf 10 "
      "-pix_fmt yuv420p {4}",
      clip.width, clip.height, clip.picturesPerSecond, folder / "pixels", folder / "clip.mp4"));
  return Engine::ReadFile(folder / "clip.mp4").value_or("");
}

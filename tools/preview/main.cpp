// Draws templates, models and scenes off screen, as one picture or a contact sheet.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "app/command_line.h"
#include "app/tumbo.h"
#include "engine/render/graphics.h"
#include "engine/storage/files.h"
#include "tests/support/temp_folder.h"
#include "tools/preview/studio.h"

using namespace Engine;

namespace {

using Pictures = std::vector<std::shared_ptr<Texture>>;

// Pitch and yaw in degrees. The keys are also the values that --view accepts, so a new entry here
// needs no other change.
const std::map<std::string, Vector2> kViews = {{"game", {45, -45}}, {"front", {15, -25}}, {"face", {0, 0}},
                                               {"side", {0, -90}},  {"back", {20, 155}},  {"top", {90, 0}},
                                               {"away", {45, 135}}};

struct Request {
  std::vector<std::string> patterns;
  std::string assets = BakedAssetFolder();
  std::string output = "preview.png";
  std::string size;
  std::string background = "A9D8F0";
  std::vector<std::string> views{"game"};
  int columns = 0;
  Studio::Setup setup;
};

// Lays the pictures out row by row from the top left, with a gap between neighbours but none at
// the edges. There must be at least one picture, and all must have the size of the first.
Texture ContactSheet(const Pictures& pictures, int columns) {
  constexpr int kGap = 2;
  const int width = pictures[0]->width(), height = pictures[0]->height();
  // Rounds up, so that 5 pictures in 2 columns take (5 + 2 - 1) / 2 = 3 rows.
  const int count = static_cast<int>(pictures.size()), rows = (count + columns - 1) / columns;
  Texture sheet(columns * (width + kGap) - kGap, rows * (height + kGap) - kGap, TextureFormat::RGB24);
  for (int i = 0; i < count; ++i) {
    // Pixel rows count from the bottom, so the first picture goes into the highest row. With
    // 100x100 pictures in 2 columns and 2 rows, picture 0 is put at (0, 102) and picture 3 at
    // (102, 0).
    sheet.SetPixels({i % columns * (width + kGap), (rows - 1 - i / columns) * (height + kGap), width, height},
                    pictures[i]->pixels());
  }
  return sheet;
}

ScreenSize CellSize(const Request& request, const Subject& first, int columns) {
  if (const std::optional<ScreenSize> size = ParseScreenSize(request.size)) return *size;
  if (first.kind == Subject::Kind::Scene) return columns > 2 ? ScreenSize{360, 640} : ScreenSize{720, 1280};
  // Cells shrink as columns are added: 2 columns give 512, 4 give 400, and 20 give 128, where 1600
  // / 20 = 80 would be too small.
  const int side = std::clamp(1600 / columns, 128, 512);
  return {side, side};
}

void Preview(Request request) {
  RegisterAllClasses();
  // Declared before the host and the application, so it is destroyed after them and the folder
  // outlives its users.
  const TempFolder data;  // for saves that no one wants
  HeadlessHost host({});
  Application::Options options = TumboOptions(request.assets, data.path());
  // Without a first scene, none of the game's own is asked for at the start to get into the
  // pictures.
  options.firstScene.clear();
  Application application(host, options);

  std::vector<Subject> subjects;
  for (const std::string& pattern : request.patterns) std::ranges::copy(FindSubjects(pattern), back_inserter(subjects));
  for (const std::string& view : request.views) request.setup.views.push_back(kViews.at(view));
  // Shoot can only run forward, so the frames must rise. For --frames 30,10 the picture at 10
  // comes first.
  std::ranges::sort(request.setup.frames);
  request.setup.background = Color::FromHex(request.background).value_or(kWhite);

  // A subject's pictures stay together in one row.
  const int each = static_cast<int>(request.views.size() * request.setup.frames.size());
  // A multiple of `each`, chosen to keep the sheet roughly square. Six subjects with two pictures
  // each give 2 * ceil(sqrt(6 / 2)) = 4 columns, so 12 pictures fill 3 rows. A number given with
  // --columns is taken as it is.
  const int columns = request.columns > 0 ? request.columns : each * CeilToInt(std::sqrt(1.0 * subjects.size() / each));
  // The first subject decides for all, since the sheet needs equal pictures. There is one, because
  // FindSubjects throws when nothing matches. The size must be set before Shoot, where cameras are
  // fitted to their aspect.
  host.options.size = CellSize(request, subjects[0], columns);

  Studio studio(application, request.setup);
  Pictures pictures;
  for (const Subject& subject : subjects) {
    const int cell = static_cast<int>(pictures.size());
    std::ranges::copy(studio.Shoot(subject), back_inserter(pictures));
    const Graphics::Statistics drawn = Graphics::statistics();
    // Tells where the subject's first picture is, counting from 1: in 4 columns, cell 6 is row 2,
    // column 3.
    std::printf("row %d, column %d: %s (%d triangles, %d calls)\n", cell / columns + 1, cell % columns + 1,
                subject.path.c_str(), drawn.triangles, drawn.drawCalls);
  }
  Files::Write(std::filesystem::absolute(request.output), ContactSheet(pictures, columns).EncodePng());
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  CLI::App commandLine("Draws templates, models and scenes to a PNG file.", "preview");
  commandLine.add_option("subjects", request.patterns, "Paths, such as 'Props/*', 'model:Tree' or 'scene:Title'")
      ->required();
  commandLine.add_option("-o,--output", request.output, "The file to write")->capture_default_str();
  commandLine.add_option("--assets", request.assets, "The baked assets");
  // Without extra arguments the option takes one word, so a subject may follow it and is not read
  // as another view.
  commandLine.add_option("--view", request.views, "One picture from each, with commas between")
      ->delimiter(',')
      ->allow_extra_args(false)
      ->check(CLI::IsMember(kViews));
  commandLine.add_option("--frames", request.setup.frames, "One picture that many frames in, for each")
      ->delimiter(',')
      ->allow_extra_args(false);
  commandLine.add_option("--clip", request.setup.clip, "The clip to play");
  commandLine.add_option("--height", request.setup.height, "Units seen from bottom to top (default: fit each subject)");
  commandLine.add_option("--size", request.size, "Of each picture, as WxH")->check(CheckScreenSize);
  commandLine.add_option("--columns", request.columns, "Of the contact sheet");
  commandLine.add_option("--background", request.background, "As RRGGBB");
  CLI11_PARSE(commandLine, argc, argv);

  try {
    Preview(request);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "preview: %s\n", failure.what());
    return 1;
  }
}

// Measures the game against the least that a frame of a run costs on the same machine, and prints a table of ratios.
//
//   build/bench --bare PROGRAM --data-dir SCRATCH [--repeats N]
//
// PROGRAM draws a bare frame (a backdrop, 400 cubes and a HUD, nothing else) with SDL, prints "frame_ms X ..." and
// draws as many frames as its one argument says. The bench runs it and the game in turn, each in a process of its own,
// and takes the medians over the repeats. It runs PROGRAM with the frame clock (libframe_clock.so, beside the bench)
// loaded into it, which also times its slowest frame and can draw it in a window of 1080x2400. Instead of a program,
// its figures may be given; the figures that need the frame clock are then left out.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>
#include <map>

#include "tools/bench/child.h"
#include "tools/bench/game_passes.h"
#include "tools/bench/samples.h"
#include "tools/bench/window_probes.h"

namespace {

using Figures = std::map<std::string, Samples>;

struct Settings {
  std::string bare;
  GamePasses::Settings pass;
  int repeats = 3;
  double bareFrameMs = 0, bareStartSeconds = 0, bareMegabytes = 0;
  bool quick = false;  // without the long passes
};

const std::map<std::string, void (*)(const GamePasses::Settings&)> kPasses = {
    {"journey", GamePasses::Journey},    {"long-run", GamePasses::LongRun},
    {"many-runs", GamePasses::ManyRuns}, {"first-frame", WindowProbes::FirstFrame},
    {"paused", WindowProbes::Paused},    {"large-run", GamePasses::LargeRun},
    {"fill", GamePasses::Fill},
};

std::string FreshFolder(const Settings& settings, const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(settings.pass.dataFolder) / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// Runs one of the passes in a process of its own and adds its "name value" lines to the figures.
ChildRun RunPass(const Settings& settings, const std::string& pass, int repeat, Figures& figures) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string folder = FreshFolder(settings, fmt::format("{}-{}", pass, repeat));
  ChildRun run =
      RunChild({self, "--pass", pass, "--data-dir", folder, "--worlds", std::to_string(settings.pass.worlds),
                "--long-run", std::to_string(settings.pass.longRunWorld), "--runs", std::to_string(settings.pass.runs)},
               {"SDL_VIDEODRIVER=offscreen"});
  if (run.exitCode != 0) throw std::runtime_error(fmt::format("The pass {} failed with {}.", pass, run.exitCode));
  for (const std::string& line : run.lines) {
    const std::size_t space = line.find(' ');
    if (space != std::string::npos) figures[line.substr(0, space)].Add(std::stod(line.substr(space + 1)));
  }
  return run;
}

std::string FrameClock() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libframe_clock.so").string();
}

// The bare program's frames with the frame clock in it, at 720x1280 or at another size.
ChildRun RunBareFrames(const Settings& settings, const std::vector<std::string>& arguments, std::string size = "") {
  std::vector<std::string> environment = {"SDL_VIDEODRIVER=offscreen", "LD_PRELOAD=" + FrameClock()};
  if (!size.empty()) environment.push_back("FRAME_CLOCK_SIZE=" + size);
  std::vector<std::string> command = {settings.bare};
  command.insert(command.end(), arguments.begin(), arguments.end());
  ChildRun run = RunChild(command, environment);
  if (run.exitCode != 0 || run.lines.empty() || !run.lines[0].starts_with("frame_ms "))
    throw std::runtime_error("The bare program printed no frame time.");
  return run;
}

double Figure(const ChildRun& run, std::string_view name) {
  for (const std::string& line : run.lines) {
    const std::size_t at = line.find(std::string(name) + " ");
    if (at != std::string::npos) return std::stod(line.substr(at + name.size() + 1));
  }
  throw std::runtime_error(fmt::format("The bare program printed no {}; is the frame clock beside the bench?", name));
}

void RunBare(const Settings& settings, Figures& figures) {
  if (settings.bare.empty()) {
    figures["bare_frame_ms"].Add(settings.bareFrameMs);
    figures["bare_start_s"].Add(settings.bareStartSeconds);
    figures["bare_megabytes"].Add(settings.bareMegabytes);
    return;
  }
  const ChildRun frames = RunBareFrames(settings, {});
  figures["bare_frame_ms"].Add(Figure(frames, "frame_ms"));
  figures["bare_p99_ms"].Add(Figure(frames, "p99_ms"));
  figures["bare_megabytes"].Add(frames.peakMegabytes);
  figures["bare_start_s"].Add(RunChild({settings.bare, "1"}, {"SDL_VIDEODRIVER=offscreen"}).secondsToFirstLine);
}

// The bare program's slowest frame over as many frames as the game's long run had, and its median at 1080x2400.
void RunBareAlongside(const Settings& settings, Figures& figures) {
  if (settings.bare.empty()) return;
  const int frames = static_cast<int>(figures.at("run_frames").values.back());
  figures["bare_worst_ms"].Add(Figure(RunBareFrames(settings, {std::to_string(frames)}), "frame_clock_worst_ms"));
  figures["bare_large_frame_ms"].Add(Figure(RunBareFrames(settings, {}, "1080x2400"), "frame_ms"));
}

// The long run compares two windows of a few seconds each, and the load that other work puts on the machine moves
// their ratio by more than the 10% it is held to; the pass takes seconds, so each repeat runs it several times.
constexpr int kLongRunsPerRepeat = 5;

void Measure(const Settings& settings, Figures& figures) {
  for (int repeat = 1; repeat <= settings.repeats; ++repeat) {
    fmt::print(stderr, "repeat {} of {}\n", repeat, settings.repeats);
    RunBare(settings, figures);
    figures["journey_megabytes"].Add(RunPass(settings, "journey", repeat, figures).peakMegabytes);
    RunBareAlongside(settings, figures);
    RunPass(settings, "large-run", repeat, figures);
    RunPass(settings, "fill", repeat, figures);
    RunBare(settings, figures);
    figures["first_frame_s"].Add(RunPass(settings, "first-frame", repeat, figures).secondsToFirstLine);
    if (settings.quick) continue;
    RunPass(settings, "paused", repeat, figures);
    for (int run = 0; run < kLongRunsPerRepeat; ++run) RunPass(settings, "long-run", repeat, figures);
    if (repeat == 1) RunPass(settings, "many-runs", repeat, figures);
  }
}

double Median(const Figures& figures, const std::string& name) {
  const auto found = figures.find(name);
  return found == figures.end() ? std::nan("") : found->second.median();
}

// How far the repeats were from each other, as the spread of the samples around their median.
std::string Spread(const Figures& figures, const std::string& name) {
  const auto found = figures.find(name);
  if (found == figures.end() || found->second.values.size() < 2) return "";
  const Samples& samples = found->second;
  return fmt::format("±{:.0f}%", 50 * (samples.most() - samples.least()) / samples.median());
}

void Row(const std::string& what, const std::string& figure, double ratio, const std::string& target, bool met) {
  fmt::print("| {:<66} | {:<44} | {:>8} | {:<22} | {:<4} |\n", what, figure,
             std::isnan(ratio) ? "" : fmt::format("{:.3f}", ratio), target, met ? "met" : "NOT");
}

// The median over the repeats of a figure against the bare program's in the same repeat, which ran just before and
// just after it: the load that other work puts on the machine drifts more between repeats than within one.
double RatioToBare(const Figures& figures, const std::string& name, const std::string& bareName) {
  const auto found = figures.find(name), bare = figures.find(bareName);
  if (found == figures.end() || bare == figures.end()) return std::nan("");
  Samples ratios;
  for (std::size_t repeat = 0; repeat < found->second.values.size(); ++repeat) {
    const std::vector<double>& bares = bare->second.values;
    const std::size_t first = std::min(2 * repeat, bares.size() - 1), second = std::min(first + 1, bares.size() - 1);
    ratios.Add(found->second.values[repeat] / ((bares[first] + bares[second]) / 2));
  }
  return ratios.median();
}

// The median over the repeats of a figure against one that the bare program gave once in the same repeat.
double RatioInRepeat(const Figures& figures, const std::string& name, const std::string& bareName) {
  const auto found = figures.find(name), bare = figures.find(bareName);
  if (found == figures.end() || bare == figures.end()) return std::nan("");
  Samples ratios;
  for (std::size_t repeat = 0; repeat < std::min(found->second.values.size(), bare->second.values.size()); ++repeat)
    ratios.Add(found->second.values[repeat] / bare->second.values[repeat]);
  return ratios.median();
}

void PrintTable(const Settings& settings, const Figures& figures) {
  const double bare = Median(figures, "bare_frame_ms");
  const auto frames = [&](const std::string& name) { return RatioToBare(figures, name, "bare_frame_ms"); };
  const auto ms = [&](const std::string& name) {
    return fmt::format("{:.2f} ms {}", Median(figures, name), Spread(figures, name));
  };

  fmt::print("Bare frame: {:.2f} ms {}, 99th percentile {:.2f} ms (repeats: ", bare, Spread(figures, "bare_frame_ms"),
             Median(figures, "bare_p99_ms"));
  for (const double value : figures.at("bare_frame_ms").values) fmt::print("{:.2f} ", value);
  fmt::print("), first frames after {:.3f} s {}, peak {:.1f} MB {}\n\n", Median(figures, "bare_start_s"),
             Spread(figures, "bare_start_s"), Median(figures, "bare_megabytes"), Spread(figures, "bare_megabytes"));
  fmt::print("| {:<66} | {:<44} | {:>8} | {:<22} | {:<4} |\n", "At 720x1280, release build", "Game", "Ratio", "Target",
             "");
  fmt::print("|{:-<68}|{:-<46}|{:-<10}|{:-<24}|{:-<6}|\n", "", "", "", "", "");

  const int worlds = settings.pass.worlds;
  Row(fmt::format("a drawn frame in mid-run, the slowest world of 2 to {}", worlds), ms("run_worst_world_ms"),
      frames("run_worst_world_ms"), "<= 1.25 bare frames", frames("run_worst_world_ms") <= 1.25);
  Row("  the median world", ms("run_median_world_ms"), frames("run_median_world_ms"), "", true);
  Row("  the fastest world", ms("run_best_world_ms"), frames("run_best_world_ms"), "", true);
  for (const std::string screen : {"title", "carousel", "result"}) {
    const std::string name = screen + "_ms";
    Row("a drawn frame on the " + screen, ms(name), frames(name), "<= 2 bare frames", frames(name) <= 2);
  }
  Row("the median drawn frame in mid-run, worlds 2 and later", ms("run_midrun_ms"), frames("run_midrun_ms"),
      "<= 0.8 bare frames", frames("run_midrun_ms") <= 0.8);
  const double large = RatioInRepeat(figures, "large_midrun_ms", "bare_large_frame_ms");
  Row("  at 1080x2400, worlds 2 and 3, against the bare frame at 1080x2400",
      ms("large_midrun_ms") + fmt::format(" (bare {:.2f} ms)", Median(figures, "bare_large_frame_ms")), large,
      "<= 0.75 bare frames", large <= 0.75);
  Row("fragment runs per pixel in mid-run, counted in the frame itself",
      fmt::format("{:.2f} (title {:.2f}; {:.0f} draw calls)", Median(figures, "midrun_fragments_per_pixel"),
                  Median(figures, "title_fragments_per_pixel"), Median(figures, "midrun_draw_calls")),
      std::nan(""), "< 1.5", Median(figures, "midrun_fragments_per_pixel") < 1.5);
  const double slowest = RatioInRepeat(figures, "run_slowest_ms", "bare_worst_ms");
  Row(fmt::format("the slowest drawn frame of a {}-world run, against the bare program's slowest", worlds),
      ms("run_slowest_ms") + fmt::format(" (bare {:.2f} ms over {:.0f} frames)", Median(figures, "bare_worst_ms"),
                                         Median(figures, "run_frames")),
      slowest, "", true);
  Row("  against the bare program's median frame", ms("run_slowest_ms"), frames("run_slowest_ms"), "", true);
  Row("  the 99th percentile of its frames", ms("run_p99_ms"), frames("run_p99_ms"), "", true);
  Row("  against the bare program's own 99th percentile", ms("run_p99_ms"),
      RatioToBare(figures, "run_p99_ms", "bare_p99_ms"), "", true);
  Row(fmt::format("the longest frame of a continue in world {}", worlds), ms("continue_longest_ms"),
      frames("continue_longest_ms"), "<= 2 bare frames", frames("continue_longest_ms") <= 2);
  Row("a frame's logic, without drawing", ms("logic_ms"), frames("logic_ms"), "<= 0.01 bare frames",
      frames("logic_ms") <= 0.01);
  Row("  allocations in the median frame",
      fmt::format("{:.0f} ({:.1f}% of frames allocate)", Median(figures, "logic_allocations_median"),
                  Median(figures, "logic_allocating_frames_percent")),
      std::nan(""), "none", Median(figures, "logic_allocations_median") == 0);
  for (const std::string press : {"play", "play_again"}) {
    const std::string name = press + "_worst_ms";
    Row(fmt::format("the slowest frame from \"{}\" to the runner running", press == "play" ? "Play" : "play again"),
        ms(name), frames(name), "<= 2 bare frames", frames(name) <= 2);
  }
  for (const std::string press : {"play", "play_again"}) {
    const std::string name = press + "_work_ms";
    Row(fmt::format("\"{}\" to the run's first frame, the work beyond the screen's",
                    press == "play" ? "Play" : "play again"),
        ms(name) + fmt::format(" ({:.0f} frames, longest {:.1f})", Median(figures, press + "_frames"),
                               Median(figures, press + "_longest_ms")),
        frames(name), "<= 10 bare frames", frames(name) <= 10);
  }
  const double start = RatioToBare(figures, "first_frame_s", "bare_start_s");
  Row("process start to the splash's first frame",
      fmt::format("{:.3f} s {}", Median(figures, "first_frame_s"), Spread(figures, "first_frame_s")), start,
      "<= 2.5 bare programs", start <= 2.5);
  const double memory = RatioToBare(figures, "journey_megabytes", "bare_megabytes");
  Row(fmt::format("peak memory after a {}-world run", worlds),
      fmt::format("{:.1f} MB {}", Median(figures, "journey_megabytes"), Spread(figures, "journey_megabytes")), memory,
      "<= 1.75 bare programs", memory <= 1.75);
  const auto against = [&](const std::string& what, const std::string& late, const std::string& early,
                           const std::string& unit) {
    if (!figures.contains(late) || !figures.contains(early)) return;  // a quick measure has no long passes
    Samples ratios;
    const std::vector<double>&lates = figures.at(late).values, &earlies = figures.at(early).values;
    for (std::size_t repeat = 0; repeat < std::min(lates.size(), earlies.size()); ++repeat)
      ratios.Add(lates[repeat] / earlies[repeat]);
    const double ratio = ratios.median();
    Row(what, fmt::format("{:.2f} against {:.2f} {}", Median(figures, late), Median(figures, early), unit), ratio,
        "within 10%", std::abs(ratio - 1) <= 0.1);
  };
  const int late = settings.pass.longRunWorld;
  against(fmt::format("a drawn frame in mid-run, world {} against world 2", late), "world_late_ms", "world_2_ms", "ms");
  against(fmt::format("live objects, world {} against world 2", late), "world_late_objects", "world_2_objects", "");
  against(fmt::format("memory after {} runs against 5", settings.pass.runs), "runs_many_megabytes", "runs_5_megabytes",
          "MB");
  Row("from a touch to the runner's response",
      fmt::format("{:.0f} frames late, {:.2f} m up 3 frames on", Median(figures, "touch_late_frames"),
                  Median(figures, "touch_rise")),
      std::nan(""), "the same frame", Median(figures, "touch_late_frames") == 0);
  if (figures.contains("paused_frames")) {  // a quick measure has no paused pass
    Row("while paused by the window",
        fmt::format("{:.0f} frames drawn, {:.2f}% of a core", Median(figures, "paused_frames"),
                    Median(figures, "paused_core_percent")),
        std::nan(""), "none, under 1% of a core",
        Median(figures, "paused_frames") == 0 && Median(figures, "paused_core_percent") < 1);
  }

  fmt::print("\nEvery figure:\n");
  for (const auto& [name, samples] : figures) {
    fmt::print("  {:<32}", name);
    for (const double value : samples.values) fmt::print(" {:.3f}", value);
    fmt::print("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  std::string pass;
  CLI::App commandLine("Measures the game against a bare frame and prints a table.", "bench");
  commandLine.add_option("--bare", settings.bare, "The bare frame's program")->check(CLI::ExistingFile);
  commandLine.add_option("--bare-frame-ms", settings.bareFrameMs, "Or its median frame");
  commandLine.add_option("--bare-start-s", settings.bareStartSeconds, "and its time to the first frame");
  commandLine.add_option("--bare-peak-mb", settings.bareMegabytes, "and its peak memory");
  commandLine.add_option("--data-dir", settings.pass.dataFolder, "A scratch folder for the saves")->required();
  commandLine.add_option("--worlds", settings.pass.worlds, "Of the long drawn run")->check(CLI::Range(2, 1000));
  commandLine.add_option("--long-run", settings.pass.longRunWorld, "The world compared with world 2")
      ->check(CLI::Range(3, 1000));
  commandLine.add_option("--runs", settings.pass.runs, "Compared with 5 runs")->check(CLI::Range(6, 100000));
  commandLine.add_option("--repeats", settings.repeats)->check(CLI::PositiveNumber);
  commandLine.add_flag("--quick", settings.quick, "Only the drawn frames, the start and the peak memory");
  commandLine.add_option("--pass", pass, "Runs one pass in this process")->check(CLI::IsMember(kPasses));
  CLI11_PARSE(commandLine, argc, argv);

  try {
    if (!pass.empty()) return kPasses.at(pass)(settings.pass), 0;
    if (settings.bare.empty() && settings.bareFrameMs <= 0)
      throw std::runtime_error("Name the bare frame's program, or give its figures.");
    Figures figures;
    Measure(settings, figures);
    PrintTable(settings, figures);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "bench: {}\n", failure.what());
    return 1;
  }
}

/*
 * Carries the program from setup to teardown and drives it one frame at a time. RunFrame waits for
 * the host, handles its events, then advances the clocks, simulates, draws and finishes the frame,
 * in that order; while paused or quitting it stops after the events. The constructor publishes the
 * instance in a file-wide pointer, through which the static functions reach it.
 */
#include "engine/host/application.h"

#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/animation/clip_animation.h"
#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/host/input.h"
#include "engine/net/http_worker.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/triggers.h"
#include "engine/render/graphics.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/services/social/records_screen.h"
#include "engine/storage/data_folder_lock.h"
#include "engine/storage/deployment.h"
#include "engine/storage/preferences.h"
#include "engine/tween/shakes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_system.h"
#include "engine/video/video_decoder.h"

namespace Engine {
namespace {

Application* running = nullptr;

// The static functions come through here, so a call before the constructor sets the pointer or
// after the destructor clears it throws instead of using null.
Application& Running() {
  if (!running) throw std::logic_error("No Application is running.");
  return *running;
}

// Paths are joined to the data folder, some of them twice, so it is one absolute name from the start. An empty name
// would put the save at the root and the rest in the working folder.
Application::Options WithAbsoluteDataFolder(Application::Options options) {
  if (options.dataFolder.empty()) throw std::runtime_error("The data folder's name is empty.");
  options.dataFolder = std::filesystem::absolute(options.dataFolder).lexically_normal();
  // lexically_normal keeps a trailing slash, so "/data/saves/" is cut to "/data/saves"; the size
  // check spares the root "/".
  if (options.dataFolder.size() > 1 && options.dataFolder.ends_with('/')) options.dataFolder.pop_back();
  return options;
}

}  // namespace

Application::Application(Host& host, Options options)
    : host_(host), options_(WithAbsoluteDataFolder(std::move(options))) {
  std::error_code ignored;
  if (!std::filesystem::is_directory(options_.assetFolder, ignored)) {
    throw std::runtime_error("There is no asset folder at " + options_.assetFolder + '.');
  }
  dataFolderLock_ = std::make_unique<DataFolderLock>(options_.dataFolder);
  Preferences::Open(options_.dataFolder);
  Resources::Reset(options_.assetFolder);
  Resources::ReportMissingFiles();
  Deployment::Check(options_.requiredSettings);
  Random::Seed(host_.seed());
  // Set before the first scene loads, because scene code may already call the static functions.
  running = this;

  if (!options_.firstScene.empty()) Scene::Load(options_.firstScene);
  Scene::FinishFrame();
  // Also moves the real-time mark to now, so loading does not count towards the first frame.
  SetPaused(false);
}

Application::~Application() {
  Scene::ReportQuit();
  Scene::Shutdown();
  Routines::Clear();
  UiSystem::Clear();
  Tweens::Clear();
  HttpWorker::Shutdown();
  VideoDecoder::JoinStoppedThreads();
  Mixer::Clear(host_.audio());
  Resources::Reset({});
  Graphics::Shutdown();
  Preferences::Close();
  // Last, so that the static functions still work while everything above shuts down.
  running = nullptr;
}

bool Application::RunFrame() {
  host_.WaitForFrame(targetFrameRate_);
  HandleEvents();
  if (!paused_ && !quitting_) {
    Time::BeginFrame(host_.realTime());
    Simulate();
    Graphics::DrawFrame();
    FinishFrame();
  }
  // Quit called during the frame still lets that frame be drawn and finished.
  return !quitting_;
}

void Application::HandleEvents() {
  events_.clear();
  host_.PollEvents(events_);
  for (const HostEvent& event : events_) {
    switch (event.kind) {
      case HostEvent::Kind::Pause: SetPaused(true); break;
      case HostEvent::Kind::Resume: SetPaused(false); break;
      case HostEvent::Kind::Quit: quitting_ = true; break;
      case HostEvent::Kind::Back: Input::backPressed_ |= !paused_; break;
      default: Input::touches_.push_back(event);
    }
  }
}

void Application::SetPaused(bool paused) {
  if (paused) Graphics::Show();
  paused_ = paused;
  // The time since the last frame is dropped, so a pause does not show up as one long frame.
  Time::SkipTo(host_.realTime());
  if (paused) UiSystem::Pause();
  Scene::ReportPause(paused);
  Preferences::Commit();
  Mixer::SetSuspended(host_.audio(), paused);
}

void Application::Simulate() {
  Shakes::Undo();
  RecordsScreen::TakeInput();
  UiSystem::BeginFrame();
  Behaviour::RunPhase(Behaviour::Phase::Start);
  // At the 0.1 s cap and scale 1 a frame takes about five steps of 0.02 s; at scale 0 it takes
  // none.
  while (Time::TakeFixedStep()) {
    Behaviour::RunPhase(Behaviour::Phase::FixedUpdate);
    Body2D::StepAll();
  }
  Behaviour::RunPhase(Behaviour::Phase::Update);
  // A routine started in the Update phase just above has already run to its first wait, and its
  // frame check keeps it from resuming here in the same frame.
  Routines::Resume(Routines::Phase::Update);
  Tweens::Update();
  ClipAnimation::AdvanceAll();
  Animator::AdvanceAll();
  Triggers::Update();
  Behaviour::RunPhase(Behaviour::Phase::LateUpdate);
  ParticleSystem::AdvanceAll();
  UiSystem::FinishUpdate();
  Shakes::Apply();
  Mixer::Update(host_.audio());
}

void Application::FinishFrame() {
  Routines::Resume(Routines::Phase::EndOfFrame);
  Scene::FinishFrame();
  Preferences::CommitFrame();
  Input::Swallow();
}

Host& Application::host() { return Running().host_; }
const Application::Options& Application::options() { return Running().options_; }
void Application::setTargetFrameRate(int framesPerSecond) { Running().targetFrameRate_ = framesPerSecond; }
void Application::Quit() { Running().quitting_ = true; }

}  // namespace Engine

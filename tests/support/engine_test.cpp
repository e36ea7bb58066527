/*
 * Drives a real engine frame by frame on a headless host, with files that the test writes or links
 * into temporary folders. The constructor prepares the assets and listens to the log, SetUp starts
 * the application, and TearDown ends it and fails the test for errors still in the log. Input is
 * posted to the host and takes effect through a frame run at once. The log is shared by the whole
 * process and guarded by a lock.
 */
#include "tests/support/engine_test.h"

#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/registration.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

std::mutex logLock;
std::vector<LogMessage> logged;

}  // namespace

EngineTest::EngineTest() {
  RegisterEngineClasses();
  assets.Write("deployment.json", R"({"aesKey": "test-aes-key-0123456789abcdefghi", "aesIv": "test-aes-iv-0123",
                                      "storeSecret": "test-store-secret-012345678"})");
  Log::ListenOnAnyThread([](const LogMessage& message) {
    // Messages can come from any thread, while TakeLog and TeardDown go through the same list.
    const std::lock_guard lock(logLock);
    logged.push_back(message);
  });
}

// A second call destroys the running application before it builds the next, on the same host and
// folders.
void EngineTest::StartEngine() { application.emplace(host, Application::Options{assets.path(), data.path()}); }

void EngineTest::TearDown() {
  // The application ends first, so that errors logged while it shuts down count too.
  application.reset();
  const std::lock_guard lock(logLock);
  for (const LogMessage& message : logged) EXPECT_FALSE(message.isError()) << "Unexpected: " << message.condition;
}

void EngineTest::UseBakedAssets(std::string_view path) {
  const fs::path baked = fs::read_symlink("/proc/self/exe").replace_filename("assets");
  const auto link = [&](const fs::path& file) {
    // The path below the baked folder is kept, so a file in `data/map` there is linked at
    // `data/map` here.
    const fs::path target = assets.path() / file.lexically_relative(baked);
    fs::create_directories(target.parent_path());
    // A file that is already there stays, so a test can write its own version before it links the
    // rest.
    if (!fs::exists(target)) fs::create_symlink(file, target);
  };
  if (!fs::is_directory(baked / path)) return link(baked / path);
  for (const auto& entry : fs::recursive_directory_iterator(baked / path)) {
    if (entry.is_regular_file()) link(entry.path());
  }
}

void EngineTest::LoadScene(std::string_view json, const std::string& name) {
  assets.Write("scenes/" + name + ".json", json);
  Scene::Load(name);
  Step();
}

SceneObject& EngineTest::Spawn(std::string_view json, Ref<Transform> parent) {
  // The number gives each spawned object a template file of its own: Spawned1, then Spawned2.
  const std::string path = Format("Spawned{0}", ++spawnCount_);
  assets.Write("templates/" + path + ".json", json);
  return SceneObject::Instantiate(*Templates::Find(path), parent);
}

void EngineTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) application->RunFrame();
}

void EngineTest::StepSeconds(double seconds) { Step(RoundToInt(seconds * host.options.framesPerSecond)); }

bool EngineTest::StepUntil(FunctionRef<bool()> isOver, double seconds) {
  // The condition is asked before each frame, so one that already holds runs none. It is asked
  // once more at the end, so it must bear being asked twice in the same frame. Ten seconds at 60
  // fps allow 600 frames.
  for (int frames = RoundToInt(seconds * host.options.framesPerSecond); frames > 0 && !isOver(); --frames) Step();
  return isOver();
}

void EngineTest::TouchDown(Vector2 position) { Send({HostEvent::Kind::TouchDown, 0, position}); }
void EngineTest::TouchMove(Vector2 position) { Send({HostEvent::Kind::TouchMove, 0, position}); }
void EngineTest::TouchUp(Vector2 position) { Send({HostEvent::Kind::TouchUp, 0, position}); }
void EngineTest::PressBack() { Send({HostEvent::Kind::Back}); }

void EngineTest::Tap(Vector2 position) {
  TouchDown(position);
  TouchUp(position);
}

void EngineTest::Send(HostEvent event) {
  host.Post(event);
  Step();
}

std::shared_ptr<Texture> EngineTest::Screenshot() { return Graphics::CaptureScreen(); }

void EngineTest::SaveScreenshot(const std::string& path) {
  std::ofstream(path, std::ios::binary) << Screenshot()->EncodePng();
}

int EngineTest::TakeLog(std::string_view text) {
  const std::lock_guard lock(logLock);
  // An empty text is found in every message, so it clears the whole log.
  return static_cast<int>(
      std::erase_if(logged, [&](const LogMessage& message) { return message.condition.find(text) != text.npos; }));
}

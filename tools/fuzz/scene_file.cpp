// A template or scene file among the shipped ones, read with every class of the game as the loader reads it.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "app/tumbo.h"
#include "engine/core/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "tests/support/temp_folder.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// The baked assets, from TUMBO_ASSETS or beside the program, with the input beside them as "Fuzzed".
const TempFolder& Assets() {
  static const TempFolder assets;
  const char* chosen = std::getenv("TUMBO_ASSETS");
  const fs::path baked = chosen && *chosen ? fs::path(chosen) : fs::path(BakedAssetFolder());
  if (!fs::is_directory(baked / "templates")) std::abort();
  for (const auto& entry : fs::recursive_directory_iterator(baked)) {
    if (!entry.is_regular_file()) continue;
    const fs::path link = assets.path() / entry.path().lexically_relative(baked);
    fs::create_directories(link.parent_path());
    fs::create_symlink(entry.path(), link);
  }
  RegisterAllClasses();
  Resources::Reset(assets.path());
  return assets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TempFolder& assets = Assets();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  assets.Write("templates/Fuzzed.json", text);
  assets.Write("scenes/Fuzzed.json", text);
  Resources::Reset(assets.path());  // forgets the assets that the last input wrote in place

  try {
    if (!Templates::Find("Fuzzed")) std::abort();
  } catch (const DataError&) {
  }
  try {
    Scene::Check("Fuzzed");
  } catch (const DataError&) {
  }
  Scene::Shutdown();  // frees every template, which the next input reads anew
  return 0;
}

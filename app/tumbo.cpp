/*
 * Supplies what each way of starting the game shares: the registration of classes from the engine
 * up to the screens, the fixed options, and the place of the assets.
 */
#include "app/tumbo.h"

#include <filesystem>

#include "engine/registration.h"
#include "framework/foundation/registration.h"
#include "framework/services/registration.h"
#include "framework/state/registration.h"
#include "framework/ui/registration.h"
#include "game/core/registration.h"
#include "game/screens/registration.h"

void RegisterAllClasses() {
  Engine::RegisterEngineClasses();
  Orvane::RegisterFoundationClasses();
  Orvane::RegisterStateClasses();
  Orvane::RegisterUiClasses();
  Orvane::RegisterServiceClasses();
  RegisterCoreClasses();
  RegisterScreenClasses();
}

Engine::Application::Options TumboOptions(std::string assetFolder, std::string dataFolder) {
  return {.assetFolder = std::move(assetFolder),
          .dataFolder = std::move(dataFolder),
          .firstScene = "Splash",
          .requiredSettings = {"storeSecret"},
          .id = "com.orvane.tumbo",
          .name = "Tumbo",
          .version = TUMBO_VERSION};
}

// The link names the running binary, so /opt/tumbo/tumbo gives /opt/tumbo/assets whatever the
// working directory is. A failed read throws.
std::string BakedAssetFolder() { return std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets"); }

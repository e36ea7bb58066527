// Reads all baked data as the game would, and fails with the file and the place of each fault.

#include <cstdio>

#include "app/tumbo.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scene.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: check_assets BAKED_FOLDER\n", stderr);
    return 2;
  }
  RegisterAllClasses();
  Engine::Resources::Reset(argv[1]);
  const bool allGood = Engine::Catalogue::CheckAllData();
  Engine::Scene::Shutdown();
  Engine::Resources::Reset({});
  return allGood ? 0 : 1;
}

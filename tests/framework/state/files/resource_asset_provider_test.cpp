/*
 * Loads a template by name and folder, and checks that each failure gives a null result and one
 * log entry.
 */
#include "framework/state/files/resource_asset_provider.h"

#include "tests/support/engine_test.h"

namespace Orvane {
namespace {

using ResourceAssetProviderTest = EngineTest;

TEST_F(ResourceAssetProviderTest, ResourcesAreMadeByNameAndFailuresLogged) {
  assets.Write("templates/Props/Box.json", "{}");
  EXPECT_EQ(ResourceAssetProvider::CreateSceneObject({}, "Box", "Props")->name(), "Box");
  EXPECT_FALSE(ResourceAssetProvider::CreateSceneObject("Box"));
  EXPECT_EQ(TakeLog("[TUMBO::ResourceAssetProvider] Load:: not loaded, name=Box"), 1);
  // The template is found, but it has no components, so there is no AudioSource to return.
  EXPECT_FALSE(ResourceAssetProvider::CreateAudioSource({}, "Box", "Props"));
  EXPECT_EQ(TakeLog("obj.AudioSource is null, path=Props, name=Box"), 1);
}

}  // namespace
}  // namespace Orvane

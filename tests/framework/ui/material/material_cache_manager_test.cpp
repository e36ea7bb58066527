/*
 * Puts one look after another on an object with two renderers and checks the colour of the middle
 * pixel and the materials in use. The cache swaps the renderers' own materials for a clone until
 * RevertMaterial gives them back, so the order of calls within a test matters.
 */
#include "framework/ui/material/material_cache_manager.h"

#include "tests/support/engine_test.h"
#include "tests/support/pixels.h"

using namespace Engine;

namespace Orvane {
namespace {

// A red body in the middle of the screen and a lamp with a material of its own, before a blue background.
class MaterialCacheManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    host.options.size = {20, 20};
    StartEngine();
    UseBakedAssets("shaders");
    Spawn(R"({"position": [0, 0, -5], "components": {"Camera": {"backgroundColor": "#0000FF"}}})");
    pet = Spawn(R"({"children": [
      {"name": "Body", "components": {"MeshRenderer": {"model": {"solids": ["box 1 #C80000 glow"]}}}},
      {"name": "Lamp", "components": {"MeshRenderer": {"material": "Glow"}}}]})");
  }

  std::shared_ptr<Material> MaterialOf(const char* child) {
    return pet->transform().Find(child)->GetComponent<Renderer>()->sharedMaterial();
  }
  std::string Seen() { return HexAt(*Screenshot(), 10, 10); }
  static MaterialCacheManager& cache() { return MaterialCacheManager::instance(); }

  Ref<SceneObject> pet;
};

TEST_F(MaterialCacheManagerTest, EachLookShows) {
  cache().SetGray(pet);
  // The red of 200 weighs about 0.3 in the gray, which gives 60, or 3C.
  EXPECT_EQ(Seen(), "3C3C3C");
  cache().SetAlpha(pet, 1);
  EXPECT_EQ(Seen(), "C80000");
  cache().SetAlpha(pet, 0.2f);
  // An alpha below 1 shows the body in gray. No blue comes through here, whereas the same call
  // after RevertMaterial blends.
  EXPECT_EQ(Seen(), "3C3C3C");
  EXPECT_EQ(MaterialOf("Body")->color.a, 0.2f);
  cache().SetBrightness(pet, 0.5f);
  EXPECT_EQ(Seen(), "640000");
  cache().SetWhite(pet, 0.2f);
  // White at 0.2 adds 51, or 33, to the blue background's remaining 204, which makes 255 again.
  EXPECT_EQ(Seen(), "3333FF");
  cache().SetTint(pet, {0.25f, 1, 1});
  EXPECT_EQ(Seen(), "320000");
  cache().RevertMaterial(pet);
  cache().SetAlpha(pet, 0.2f);
  // Gray 60 * 0.2 = 12, or 0C; blue adds 255 * 0.8 = 204, and 216 is D8.
  EXPECT_EQ(Seen(), "0C0CD8");
}

TEST_F(MaterialCacheManagerTest, OneCloneServesUntilEachRendererGetsItsOwnMaterialBack) {
  cache().SetGray(pet);
  // A weak pointer keeps the test from holding the clone alive, so expired() below shows that the
  // cache and both renderers let go of it.
  const std::weak_ptr<Material> clone = MaterialOf("Body");
  cache().SetGray(pet);
  EXPECT_EQ(MaterialOf("Lamp"), clone.lock());
  EXPECT_EQ(MaterialOf("Lamp")->name, "Lit_Clone");

  cache().RevertMaterial(pet);
  EXPECT_TRUE(clone.expired());
  EXPECT_EQ(MaterialOf("Body")->name + MaterialOf("Lamp")->name, "LitGlow");
}

TEST_F(MaterialCacheManagerTest, LeavesAloneWhatHasNoRenderersOrIsGone) {
  for (const Ref<SceneObject>& target : {Ref(SceneObject::Create("Bare")), Ref<SceneObject>()}) {
    cache().SetTint(target, kBlack);
    cache().SetAlpha(target, 0.5f);
    EXPECT_FALSE(cache().RegisterMaterial(target, MaterialCacheManager::SHADER_TINT));
  }
  cache().SetGray(pet);
  // The body disappears while its material is still registered; the revert must pass over it and
  // reach the lamp.
  pet->transform().Find("Body")->sceneObject().DestroyImmediate();
  cache().RevertMaterial(pet);
  EXPECT_EQ(MaterialOf("Lamp")->name, "Glow");
}

}  // namespace
}  // namespace Orvane

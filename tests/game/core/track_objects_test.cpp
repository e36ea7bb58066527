/*
 * Checks that a pooled map object carries nothing over from its last use. Each kind gets a pool
 * from its loaded template, and a copy is placed three times: with no extra, with a real one, and
 * with none again. The third serialized state must equal the first.
 */
#include "app/tumbo.h"
#include "framework/foundation/pools/object_pool.h"
#include "framework/foundation/scene/template_util.h"
#include "game/core/objects/map_object_base.h"
#include "tests/support/engine_test.h"

using namespace Engine;
using namespace Orvane;

namespace {

class TrackObjectsTest : public EngineTest {
 protected:
  TrackObjectsTest() {
    RegisterAllClasses();
    UseBakedAssets();
  }
};

// Each kind whose state is its extra, by a template and an extra that it may have been used with.
TEST_F(TrackObjectsTest, ACopyPlacedWithoutAnExtraTakesItsTemplatesStateNotThatOfItsLastUse) {
  for (const auto& [name, type, usedWith] : {std::tuple("WorldCommons/P_Sign_Turn", MapObjectType::Turn, "1"),
                                             std::tuple("World3/P_G003_Road_01", MapObjectType::Road, "T"),
                                             std::tuple("World1/P_G001_Block_02", MapObjectType::Block, "LF"),
                                             std::tuple("WorldCommons/P_Sign_Tutorial", MapObjectType::None, "2")}) {
    const Ref<SceneObject> original = TemplateUtil::Load(name);
    ObjectPool::CreatePool(original, 1);
    // The state is read before the release, and the release comes before the next placement, so
    // that the next spawn can hand out the same object. The returned pointer serves only for
    // comparison.
    const auto place = [&, type = type, name = name](const char* extra) {
      const Ref<MapObjectBase> copy = ObjectPool::Spawn(original, nullptr)->GetComponent<MapObjectBase>();
      copy->ApplyInfo({type, name, {}, {}, extra});
      const std::string state = dynamic_cast<ISerializableMapObject&>(*copy).GetSerializedData();
      copy->Release();
      return std::pair(copy.get(), state);
    };
    const auto [fresh, freshState] = place("");
    const auto [used, usedState] = place(usedWith);
    // These two checks give the last one its meaning: a different object, or an extra that changed
    // no state, would leave nothing to carry over.
    ASSERT_EQ(used, fresh) << name;
    ASSERT_NE(usedState, freshState) << name;
    EXPECT_EQ(place("").second, freshState) << name;
  }
}

}  // namespace

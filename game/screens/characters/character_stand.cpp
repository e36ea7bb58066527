/*
 * Swaps the model beneath a pivot: the old one is destroyed, then a new instance of the
 * character's template is placed there and initialised.
 */
#include "game/screens/characters/character_stand.h"

#include "framework/foundation/scene/template_util.h"
#include "game/core/data/game_data.h"

using namespace Engine;
using namespace Orvane;

CharacterModel& CharacterStand::Create(int characterId, Transform& pivot, bool isPreview) {
  if (model_) model_->sceneObject().DestroyImmediate();
  characterId_ = characterId;

  SceneObject& object =
      SceneObject::Instantiate(*TemplateUtil::Load(GameData::GetCharacterTemplateName(characterId)), pivot);
  // Overrides whatever placement the template carries, so the pivot alone decides where the model
  // stands.
  object.transform().setLocalPosition(Vector3(0));
  object.transform().setLocalRotation(Quaternion(1, 0, 0, 0));
  object.transform().setLocalScale(Vector3(1));
  model_ = object.GetComponent<CharacterModel>();
  model_->Init(isPreview);
  return *model_;
}

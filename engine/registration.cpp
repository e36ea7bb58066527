/*
 * Gathers the engine's registration in one call: first the layer table as a config, then the
 * classes of each module through that module's own function. A module's own list of classes stays
 * with the module.
 */
#include "engine/registration.h"

#include "engine/animation/registration.h"
#include "engine/audio/registration.h"
#include "engine/physics/registration.h"
#include "engine/render/registration.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/layers.h"
#include "engine/services/registration.h"
#include "engine/ui/registration.h"
#include "engine/video/registration.h"

namespace Engine {

void RegisterEngineClasses() {
  Catalogue::AddConfigs<LayerTable>();
  RegisterAnimationClasses();
  RegisterAudioClasses();
  RegisterPhysicsClasses();
  RegisterRenderClasses();
  RegisterStandInClasses();
  RegisterToolkitClasses();
  RegisterVideoClasses();
}

}  // namespace Engine

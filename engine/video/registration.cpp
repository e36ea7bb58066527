/*
 * Registers VideoPlayer with the catalogue, which makes it a known component.
 */
#include "engine/video/registration.h"

#include "engine/scene/catalogue.h"
#include "engine/video/video_player.h"

namespace Engine {

void RegisterVideoClasses() { Catalogue::AddComponents<VideoPlayer>(); }

}  // namespace Engine

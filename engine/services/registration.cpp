/*
 * Adds the records row and screen component types to the scene catalogue.
 */
#include "engine/services/registration.h"

#include "engine/scene/catalogue.h"
#include "engine/services/social/records_screen.h"

namespace Engine {

void RegisterStandInClasses() { Catalogue::AddComponents<RecordsRow, RecordsScreen>(); }

}  // namespace Engine

/*
 * Adds the map scene's component classes to the registry, each under the name that content gives
 * as its "type".
 */
#include "map/MapManager.h"
#include "map/MapPin.h"
#include "map/MapServiceAutopilot.h"
#include "map/TutorialMap.h"
#include "map/controlCarInMap.h"
#include "map/horizontalDrag.h"
#include "platform/core/Reflect.h"

namespace ts {
// The map scene's component classes register here.
void RegisterMapComponents() {
    // Content finds a class by this string, so changing it breaks scenes that still use the old
    // one.
    Registry::Get().Add<MapManager>("MapManager");
    Registry::Get().Add<MapPin>("MapPin");
    Registry::Get().Add<MapServiceAutopilot>("MapServiceAutopilot");
    Registry::Get().Add<horizontalDrag>("horizontalDrag");
    Registry::Get().Add<controlCarInMap>("controlCarInMap");
    Registry::Get().Add<TutorialMap>("TutorialMap");
}
}  // namespace ts

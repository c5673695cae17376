/*
 * Ties the level component types to the string names they are registered under in the shared
 * Registry. HandedControls and LookBackView have no include named after them, so their
 * declarations arrive through the other headers.
 */
#include "level/GameManager.h"
#include "level/GasStationAutopilot.h"
#include "level/PanelNavigator.h"
#include "level/GhostRun.h"
#include "level/PlayerSettings.h"
#include "level/ShapeCues.h"
#include "level/TextMirror.h"
#include "platform/core/Reflect.h"

namespace ts {
// Each string is a lookup key separate from the C++ type, so renaming a class does not change it.
void RegisterLevelComponents() {
    Registry::Get().Add<GameManager>("GameManager");
    Registry::Get().Add<PanelNavigator>("PanelNavigator");
    Registry::Get().Add<TextMirror>("TextMirror");
    Registry::Get().Add<PlayerSettings>("PlayerSettings");
    Registry::Get().Add<HandedControls>("HandedControls");
    Registry::Get().Add<GhostRun>("GhostRun");
    Registry::Get().Add<ShapeBadge>("ShapeBadge");
    Registry::Get().Add<LookBackView>("LookBackView");
    Registry::Get().Add<GasStationAutopilot>("GasStationAutopilot");
}
}  // namespace ts

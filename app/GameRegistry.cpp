#include "app/GameRegistry.h"

#include "platform/Registration.h"

namespace ts {
void RegisterGameComponents();  // the game's own classes (level, vehicle, world, ...)

void RegisterAllComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreComponents();
    RegisterPhysicsComponents();
    RegisterMediaComponents();
    RegisterGameComponents();
}
}  // namespace ts

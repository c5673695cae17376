#include "platform/Registration.h"

namespace ts {
void RegisterPhysicsComponents() {}
void InstallPhysicsSystem(World&) {}
}  // namespace ts

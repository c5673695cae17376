/*
 * Schedules the entity's destruction once, from Start, with the authored field as the delay.
 */
#include "world/SelfDestroyer.h"

#include "platform/core/World.h"

namespace ts {

void SelfDestroyer::Start() { world().Destroy(&entity(), TimetToDestroy); }

void SelfDestroyer::Describe(Describer<SelfDestroyer>& d) { d.Field("TimetToDestroy", &SelfDestroyer::TimetToDestroy); }

}  // namespace ts

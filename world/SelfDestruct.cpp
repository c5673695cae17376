/*
 * Hands the entity to the world's delayed Destroy at Start, using the authored delay.
 */
#include "world/SelfDestruct.h"

#include "platform/core/World.h"

namespace ts {

void SelfDestruct::Start() { world().Destroy(&entity(), selfdestruct_in); }

void SelfDestruct::Describe(Describer<SelfDestruct>& d) { d.Field("selfdestruct_in", &SelfDestruct::selfdestruct_in); }

}  // namespace ts

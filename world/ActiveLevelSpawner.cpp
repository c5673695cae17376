/*
 * Clears isStopSpawnSegment on the linked LevelSpawner when a collider whose entity is tagged
 * Player enters; other entities and an unset link change nothing, and entering again clears it
 * again.
 */
#include "world/ActiveLevelSpawner.h"

#include "platform/core/ContentLoader.h"

#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"
#include "world/LevelSpawner.h"

namespace ts {

void ActiveLevelSpawner::Describe(Describer<ActiveLevelSpawner>& d) {
    d.Field("Active_LevelSpawner", &ActiveLevelSpawner::Active_LevelSpawner);
}

void ActiveLevelSpawner::OnTriggerEnter(Collider& other) {
    static const TagId player = TagNames::Intern("Player");
    if (!other.entity().CompareTag(player)) return;
    if (LevelSpawner* s = Active_LevelSpawner.get()) s->isStopSpawnSegment = false;
}

}  // namespace ts

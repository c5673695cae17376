/*
 * On the vehicle's entry, walks the listed spawners, raising each one's stop flag before
 * destroying its holder's children.
 */
#include "world/DisableLevelSpawner.h"

#include "platform/core/ContentLoader.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "world/LevelSpawner.h"

namespace ts {

void DisableLevelSpawner::Describe(Describer<DisableLevelSpawner>& d) {
    d.Field("LevelSpawners", &DisableLevelSpawner::LevelSpawners);
}

void DisableLevelSpawner::OnTriggerEnter(Collider& other) {
    static const TagId player = TagNames::Intern("Player");
    if (!other.entity().CompareTag(player)) return;
    for (auto& ref : LevelSpawners) {
        LevelSpawner* s = ref.get();
        if (!s) continue;
        // Stops ordinary segments only: LevelSpawner tests this flag after its gas station step,
        // so a station that is due still appears.
        s->isStopSpawnSegment = true;
        if (Entity* holder = s->LevelHolder.get())
            for (Entity* child : holder->children()) world().Destroy(child);
    }
}

}  // namespace ts

/*
 * Decides once, at creation, whether its entity stays active, by asking the world if the named
 * scene exists.
 */
#include "frontend/SceneGate.h"

#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace ts {

void SceneGate::OnCreate() {
    if (scene.empty()) {
        Log::Warning("SceneGate on \"" + entity().name() + "\": no scene named; the control stays");
        return;
    }
    const bool exists = world().SceneExists(scene);
    // Equal flags hide the entity: scene present with showWhileMissing true, or scene absent with
    // it false.
    if (exists == showWhileMissing) entity().SetActive(false);
}

void SceneGate::Describe(Describer<SceneGate>& d) {
    d.Field("scene", &SceneGate::scene);
    d.Field("showWhileMissing", &SceneGate::showWhileMissing);
}

}  // namespace ts

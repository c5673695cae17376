/*
 * Keeps the entity visible for a fifth of a second through a sequence that ends by switching off
 * the very entity it runs on.
 */
#include "weapons/CannonExplosionBehavior.h"

#include "platform/core/Entity.h"

namespace ts {

void CannonExplosionBehavior::Describe(Describer<CannonExplosionBehavior>& d) {
    d.Method("CannonBallVFX", &CannonExplosionBehavior::CannonBallVFX);
}

void CannonExplosionBehavior::CannonBallVFX() { StartSequence(Show()); }

Sequence CannonExplosionBehavior::Show() {
    entity().SetActive(true);
    co_await Wait(0.2f);
    entity().SetActive(false);
}

}  // namespace ts

/*
 * Each enabling starts a timer that switches the entity off again; a hit does so sooner, and
 * disabling cancels the timer so it cannot cut the next shot short.
 */
#include "world/BreadBehavior.h"

#include "platform/core/Entity.h"

namespace ts {

void BreadBehavior::OnEnable() { Invoke("HideBread", activeDuration); }
void BreadBehavior::OnDisable() { CancelInvoke(); }

void BreadBehavior::ShootingDamageMethod(const Collision& c) {
    ToasterWeapon(c);
    HideBread();
}

void BreadBehavior::HideBread() { entity().SetActive(false); }

void BreadBehavior::Describe(Describer<BreadBehavior>& d) {
    d.Inherit<Weapons>();
    d.Field("activeDuration", &BreadBehavior::activeDuration);
    d.Method("HideBread", &BreadBehavior::HideBread);
}

}  // namespace ts

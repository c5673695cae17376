/*
 * Ends a projectile now or after a delay: an unpooled one is destroyed, a pooled one switched off.
 * A delayed switch-off carries the generation number it started with and does nothing once
 * retireGen_ has moved on.
 */
#include "weapons/Recyclable.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace ts {

void Recyclable::MarkPooled(Entity& e) {
    for (auto& c : e.components())
        if (auto* r = dynamic_cast<Recyclable*>(c.get())) r->SetPooled(true);
    for (Entity* ch : e.children()) MarkPooled(*ch);
}

Sequence Recyclable::DeactivateAfter(Recyclable* self, Entity* e, float delay, unsigned gen) {
    co_await Wait(delay);
    if (self->retireGen_ != gen) co_return;  // handed out again since
    self->retirePending_ = false;
    e->SetActive(false);
}

void Recyclable::Retire(Component& self, float delay) {
    Entity& e = self.entity();
    if (!pooled_) {
        self.world().Destroy(&e, delay);
        return;
    }
    double at = self.world().time().time + (delay > 0 ? delay : 0);
    // With an end pending at 5.0 s, a request for 6.0 s stops here; one for 4.0 s goes on and
    // outdates the first.
    if (retirePending_ && retireAt_ <= at) return;
    ++retireGen_;
    if (delay <= 0) {
        retirePending_ = false;
        e.SetActive(false);
        return;
    }
    retirePending_ = true;
    retireAt_ = at;
    self.StartSequence(DeactivateAfter(this, &e, delay, retireGen_));
}

}  // namespace ts

#pragma once
// The pool contract of projectiles that would otherwise destroy themselves after their impact
// or explosion (bombs, rockets, ice bullets). A launcher that keeps its shots in a pool marks
// each copy as pooled; such a copy is then deactivated instead of destroyed, and it makes
// itself as its template made it when it is handed out again.

#include "platform/core/Sequence.h"

namespace ts {

class Component;
class Entity;

class Recyclable {
public:
    virtual ~Recyclable() = default;
    void SetPooled(bool on) { pooled_ = on; }
    bool pooled() const { return pooled_; }

    // Marks every recyclable component on `e` and its children as pooled.
    static void MarkPooled(Entity& e);

protected:
    // Ends the projectile `delay` seconds from now (scaled time): destroys its entity, or
    // deactivates it when it belongs to a pool. Called again, the earlier end stands.
    void Retire(Component& self, float delay);
    // Forgets a pending end; a pooled copy calls it when it is handed out again.
    void ClearRetire() { ++retireGen_; retirePending_ = false; }

private:
    static Sequence DeactivateAfter(Recyclable* self, Entity* e, float delay, unsigned gen);
    bool pooled_ = false;
    bool retirePending_ = false;
    double retireAt_ = 0;
    unsigned retireGen_ = 0;
};

}  // namespace ts

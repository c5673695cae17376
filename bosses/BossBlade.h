#pragma once
// The front of a boss that stands its ground: a zone at the front of its treads that the tank
// cannot drive through. The tank that reaches it is stopped there and held, in its hit state
// (its speed not imposed), square and level, for as long as its body is inside, and grinds at the
// boss with whatever it carries; it can still jump. When the boss goes, its blade goes with it and the tank
// drives on.
//
// A zone rather than a wall: a solid wall would let the tank's imposed speed build up against it
// (it creeps up while the body cannot reach it) and the impact would throw the tank over or
// stand it on its nose.
//
//   { "type": "BoxCollider", "isTrigger": true, ... }, { "type": "BossBlade" }
//
// It hurts nobody; the boss's damage zones and health are its own.

#include "platform/core/Component.h"

namespace ts {

class BossBlade : public Component {
    TS_COMPONENT(BossBlade)
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    static void Describe(Describer<BossBlade>&) {}

private:
    void Hold(Collider& other);
};

}  // namespace ts

#pragma once
// The front of a boss: a zone at the front of its treads that the tank cannot drive through.
// The tank that reaches it is held there at the boss's own pace (stopped by a boss that stands,
// dragged along by one that races off, pushed back by one that lunges), in its hit state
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
// It hurts only a tank that cannot fight back: one held at the blade for `crushAfter` seconds in
// which the boss has lost no health (no weapon, or none that reaches) is crushed, `crushDamage`
// every second, until it is wrecked and the run ends; otherwise the run would never end. Any hit
// on the boss starts the wait again.

#include "platform/core/Component.h"

namespace ts {

class BossBlade : public Component {
    TS_COMPONENT(BossBlade)
public:
    float crushAfter = 4;
    int crushDamage = 25;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void FixedUpdate() override;
    static void Describe(Describer<BossBlade>& d);

private:
    void Hold(Collider& other);
    bool heldThisStep_ = false;
    float sinceBossHurt_ = 0;   // scaled seconds held without the boss losing health
    float sinceCrush_ = 0;
    float bossHealthSeen_ = -1;
};

}  // namespace ts

#pragma once
// The cannon module: fires the next free ball of its own pool every projectileDelay seconds,
// pushed along the cannon's right axis. The pool is made on the first tick; balls fly free of
// the vehicle and come back to the pool (inactive) when they burst.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"

namespace ts {

class RigidBody;

class Cannon : public Component {
    TS_COMPONENT(Cannon)
public:
    TemplateRef cannonBall;
    int sizeOfPool = 0;
    Ref<Entity> firePoint;
    std::vector<Ref<Entity>> cannonBallPool;
    float projectileForce = 0;
    Ref<RigidBody> rb;
    float projectileDelay = 1;
    float projectileTimer = 0;

    void Start() override;
    void Update() override;

    int shotsFired() const { return shotsFired_; }
    int hitsLanded() const { return hitsLanded_; }
    // Called by a ball of this cannon whose blast caught a target.
    void CountHit() { ++hitsLanded_; }
    void WriteReport(nlohmann::json& out) const override;

    static void Describe(Describer<Cannon>& d);

private:
    void ShootCannon();
    int shotsFired_ = 0;
    int hitsLanded_ = 0;
};

}  // namespace ts

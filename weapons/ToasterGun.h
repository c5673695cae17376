#pragma once
// The toaster module: pops the next free slice of bread of its own pool every shootingDelay
// seconds, pushed along the slice's own right axis (it leaves turned as the fire point is).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"

namespace ts {

class RigidBody;

class ToasterGun : public Component {
    TS_COMPONENT(ToasterGun)
public:
    Ref<Entity> firePoint;
    float shootingDelay = 1;
    TemplateRef bread;
    int sizeOfPool = 0;
    std::vector<Ref<Entity>> breadPool;
    float shootForce = 0;
    Ref<RigidBody> rb;
    float ShootTimer = 0;

    void Start() override;
    void Update() override;

    int shotsFired() const { return shotsFired_; }
    // Shots only: what its bread, flame or beam then hits is the damage zones' business.
    void WriteReport(nlohmann::json& out) const override;

    static void Describe(Describer<ToasterGun>& d);

private:
    void Shoot();
    int shotsFired_ = 0;
};

}  // namespace ts

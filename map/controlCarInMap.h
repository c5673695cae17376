#pragma once
// A vehicle marker on the map: it falls under gravity from where the map put it, and once it
// touches the map's ground it is held there for good.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class RigidBody;

class controlCarInMap : public Component {
    TS_COMPONENT(controlCarInMap)
public:
    Ref<RigidBody> rb;

    void Start() override;
    void OnCollisionEnter(const Collision& c) override { Settle(c); }
    void OnCollisionStay(const Collision& c) override { Settle(c); }
    bool settled() const { return settled_; }
    static void Describe(Describer<controlCarInMap>& d);

private:
    void Settle(const Collision& c);
    bool settled_ = false;
};

}  // namespace ts

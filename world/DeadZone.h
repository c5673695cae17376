#pragma once
// A kill zone under the track (below a gap, say): the vehicle dies when it falls into it.

#include "platform/core/Component.h"

namespace ts {

class DeadZone : public Component {
    TS_COMPONENT(DeadZone)
public:
    void OnTriggerEnter(Collider& other) override;
    static void Describe(Describer<DeadZone>&) {}
};

}  // namespace ts

#pragma once
// Destroys its own entity `selfdestruct_in` seconds (scaled, 4 unless authored) after its first
// tick.

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"

namespace ts {

class SelfDestruct : public Component {
    TS_COMPONENT(SelfDestruct)
public:
    float selfdestruct_in = 4;

    void Start() override;

    static void Describe(Describer<SelfDestruct>& d);
};

}  // namespace ts

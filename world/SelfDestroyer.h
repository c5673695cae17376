#pragma once
// Destroys its own entity `TimetToDestroy` seconds (scaled) after its first tick.

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"

namespace ts {

class SelfDestroyer : public Component {
    TS_COMPONENT(SelfDestroyer)
public:
    float TimetToDestroy = 0;

    void Start() override;

    static void Describe(Describer<SelfDestroyer>& d);
};

}  // namespace ts

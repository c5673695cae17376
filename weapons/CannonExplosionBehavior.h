#pragma once
// The cannon's shared explosion: every time it is switched on it shows for 0.2 s, then hides.
// Switched on again while it shows, it only moves; it hides when the running show ends.

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Sequence.h"

namespace ts {

class CannonExplosionBehavior : public Component {
    TS_COMPONENT(CannonExplosionBehavior)
public:
    void OnEnable() override { CannonBallVFX(); }
    // Starts the show; content may bind it to an animation event.
    void CannonBallVFX();

    static void Describe(Describer<CannonExplosionBehavior>& d);

private:
    Sequence Show();
};

}  // namespace ts

#pragma once
// A one-way platform: the colliders of its entity that have `usedByEffector` set let bodies
// pass through from below and carry them on top. A contact is refused while its normal (from
// the platform towards the other body) lies outside surfaceArc / 2 of the platform's up
// direction turned by rotationalOffset; once refused it stays refused until it ends, so a body
// rising through is never caught half-way. Changes to the fields take effect on the next step.
//   { "type": "PlatformEffector", "useOneWay": true, "surfaceArc": 180, "rotationalOffset": 0 }

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ts {

class PlatformEffector : public Component {
    TS_COMPONENT(PlatformEffector)
public:
    bool useOneWay = true;
    float surfaceArc = 180;      // degrees
    float rotationalOffset = 0;  // degrees, counter-clockwise from the entity's up
    static void Describe(Describer<PlatformEffector>& d);

    // The world direction contacts must come from (the surface normal of the top).
    Vec2 surfaceNormal() const;
};

}  // namespace ts

/*
 * Exposes a one-way platform's settings to content loading and derives its surface direction from
 * the entity's rotation.
 */
#include "platform/physics/PlatformEffector.h"

#include <cmath>

#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"

namespace ts {

void PlatformEffector::Describe(Describer<PlatformEffector>& d) {
    d.Field("useOneWay", &PlatformEffector::useOneWay);
    d.Field("surfaceArc", &PlatformEffector::surfaceArc);
    d.Field("rotationalOffset", &PlatformEffector::rotationalOffset);
}

Vec2 PlatformEffector::surfaceNormal() const {
    // At 0 degrees in total this yields (0, 1), at 90 degrees (-1, 0).
    float a = (entity().rotation() + rotationalOffset) * kDeg2Rad;
    return {-std::sin(a), std::cos(a)};
}

}  // namespace ts

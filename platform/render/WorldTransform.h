#pragma once
// An entity's world placement, as Entity::position() / rotation() / lossyScale() give it:
// rotations add, scales multiply per axis, and a child's position is its parent's
// TransformPoint of its local position.

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/render/Rect.h"

namespace ts {

struct WorldTransform {
    Vec2 position;
    float z = 0;
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};

    // The entity keeps its placement until it or an ancestor moves.
    static WorldTransform Of(const Entity& e) {
        const Entity::Placement& p = e.placement();
        return {p.position, p.z, p.rotation, p.scale};
    }

    // Local -> world, as Entity::TransformPoint.
    Affine2 ToAffine() const {
        float r = rotation * kDeg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
    }
};

}  // namespace ts

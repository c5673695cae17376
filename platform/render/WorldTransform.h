#pragma once
// An entity's world placement in one walk up its parents, with the same rules as
// Entity::position() / rotation() / lossyScale(): rotations add, scales multiply per axis, and
// a child's position is its parent's TransformPoint of its local position.

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/render/Rect.h"

namespace ts {

struct WorldTransform {
    Vec2 position;
    float z = 0;
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};

    static WorldTransform Of(const Entity& e) {
        const Entity* chain[64];
        int n = 0;
        for (const Entity* p = &e; p && n < 64; p = p->parent()) chain[n++] = p;
        WorldTransform w;
        const Entity* root = chain[n - 1];
        w.position = root->localPosition().xy();
        w.z = root->localPosition().z;
        w.rotation = root->localRotation();
        w.scale = root->localScale();
        for (int i = n - 2; i >= 0; --i) {
            const Entity* c = chain[i];
            Vec3 lp = c->localPosition();
            float r = w.rotation * kDeg2Rad;
            float cs = std::cos(r), sn = std::sin(r);
            Vec2 s{lp.x * w.scale.x, lp.y * w.scale.y};
            w.position = {w.position.x + s.x * cs - s.y * sn, w.position.y + s.x * sn + s.y * cs};
            w.z += lp.z;
            w.rotation += c->localRotation();
            Vec2 ls = c->localScale();
            w.scale = {w.scale.x * ls.x, w.scale.y * ls.y};
        }
        return w;
    }

    // Local -> world, as Entity::TransformPoint.
    Affine2 ToAffine() const {
        float r = rotation * kDeg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
    }
};

}  // namespace ts

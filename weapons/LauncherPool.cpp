/*
 * Builds a launcher's shots ahead of time and hands them out again by their active state alone. A
 * shot becomes free by being switched off, so no list of free copies is kept.
 */
#include "weapons/LauncherPool.h"

#include <string>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"
#include "weapons/Recyclable.h"

namespace ts {

void LauncherPool::Fill(World& world, const TemplateRef& templ, int size, Entity* firePoint,
                        std::vector<Ref<Entity>>& pool) {
    if (templ.empty() || size <= 0) return;
    pool.reserve(pool.size() + static_cast<size_t>(size));
    Vec3 at = firePoint ? firePoint->position() : Vec3{};
    for (int i = 0; i < size; ++i) {
        Entity* copy = world.content().BuildTemplate(templ.name, nullptr);
        copy->SetName(templ.name + std::to_string(i));
        copy->SetPosition(at);
        // Switched off before the tree is activated, so the copy joins the pool free and not in
        // flight.
        copy->SetActive(false);
        world.ActivateTree(copy);
        Recyclable::MarkPooled(*copy);
        pool.emplace_back(copy);
    }
}

Entity* LauncherPool::Launch(std::vector<Ref<Entity>>& pool, Entity* firePoint) {
    for (const Ref<Entity>& r : pool) {
        Entity* e = r.get();
        // Copies that no longer exist are passed over and not replaced.
        if (!e || e->activeInHierarchy()) continue;
        if (firePoint) {
            e->SetPosition(firePoint->position());
            e->SetRotation(firePoint->rotation());
        }
        // Switched on last, so the flight begins from the fire point's pose.
        e->SetActive(true);
        return e;
    }
    return nullptr;
}

Vec2 LauncherPool::CarrierVelocity(const RigidBody* carrier) {
    return carrier ? carrier->velocity() : Vec2{};
}

}  // namespace ts

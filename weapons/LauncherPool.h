#pragma once
// The pool shared by the launchers that keep their own shots (the toaster and the cannon):
// `size` copies of a template made once, each named after it with its index, placed at the fire
// point and inactive; a copy is free while it is inactive.

#include <vector>

#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"
#include "platform/core/Math.h"

namespace ts {

class Entity;
class RigidBody;
class World;

class LauncherPool {
public:
    static void Fill(World& world, const TemplateRef& templ, int size, Entity* firePoint,
                     std::vector<Ref<Entity>>& pool);
    // The first free copy in pool order, moved to the fire point, turned as it is and switched
    // on; nullptr when every copy is in flight.
    static Entity* Launch(std::vector<Ref<Entity>>& pool, Entity* firePoint);
    // The speed a shot starts with before its push: that of the body carrying the launcher
    // (the tank), or at rest when nothing carries it.
    static Vec2 CarrierVelocity(const RigidBody* carrier);
};

}  // namespace ts

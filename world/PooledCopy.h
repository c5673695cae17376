#pragma once
// What a pooled copy looked like when its template made it, so that the pool can hand it out
// again in that state however its last trip changed it: every entity of the tree with its own
// active flag, tag, layer and local transform, and every component with its enabled flag and its
// authored fields. A part that its copy sent off into the world on purpose (an impact effect
// left where a shot hit) is not pulled back: whoever let it go takes it back.
//
// Take() right after the copy is made (before it first runs; it also makes room for the copy's
// physics shapes and its particles, so that its first outing allocates no more than its later ones); Restore()
// while the copy is back
// in the pool and switched off. Restoring puts values back into the existing objects, so it
// allocates nothing. It fails when part of the tree has been destroyed since Take(): a destroyed
// coin or obstacle cannot be brought back in place, and the pool makes a new copy instead.

#include <any>
#include <vector>

#include "platform/core/Ids.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ts {

class Component;
class Entity;
struct FieldDesc;

// A component that makes what it needs for its whole life (a gun's shots) when its copy is
// made for a pool, rather than on its first outing: PooledCopy::Take() calls it.
class PoolWarmable {
public:
    virtual void WarmForPool() = 0;

protected:
    ~PoolWarmable() = default;
};

class PooledCopy {
public:
    void Take(Entity& root);
    // True when the whole tree was there to restore.
    bool Restore();
    bool Intact() const;
    Entity* root() const { return root_.get(); }
    bool empty() const { return entities_.empty(); }

private:
    struct EntityState {
        Ref<Entity> entity;
        Ref<Entity> parent;
        bool active = true;
        TagId tag = kUntagged;
        int layer = 0;
        Vec3 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        size_t firstComponent = 0, componentCount = 0;
        size_t parentIndex = 0;  // in entities_ (the root: itself)
    };
    struct ComponentState {
        Component* component = nullptr;
        bool enabled = true;
        size_t firstField = 0, fieldCount = 0;
    };
    struct FieldState {
        const FieldDesc* field = nullptr;
        std::any value;
    };
    void TakeTree(Entity& e, Entity* parent, size_t parentIndex);

    Ref<Entity> root_;
    std::vector<EntityState> entities_;
    std::vector<ComponentState> components_;
    std::vector<FieldState> fields_;
    std::vector<char> away_;  // per entity, during Restore: out of the copy's tree
};

}  // namespace ts

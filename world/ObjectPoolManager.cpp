/*
 * Fills named rings of switched-off copies at the start and hands them out in turn, resetting each
 * through its PooledCopy record. Each ring keeps items and made in step, so index k means the same
 * copy in both. Spawning finds nothing until Start has run.
 */
#include "world/ObjectPoolManager.h"

#include "platform/core/World.h"

namespace ts {

ObjectPoolManager* ObjectPoolManager::instance = nullptr;

void ObjectPoolManager::Describe(Describer<ObjectPoolManager>& d) {
    d.Field("pools", &ObjectPoolManager::pools);
}

void ObjectPoolManager::OnCreate() { instance = this; }

void ObjectPoolManager::OnDestroy() {
    // Clears the pointer only if it is still this one, so a manager created later stays
    // registered.
    if (instance == this) instance = nullptr;
}

void ObjectPoolManager::Start() {
    for (const pool& p : pools) {
        Queue& q = poolDictionary[p.poolName];
        q.templateName = p.templ.name;
        // Entries sharing a poolName add to one queue, hence the count of items already there; a
        // negative size counts as 0.
        const size_t n = q.items.size() + static_cast<size_t>(p.size > 0 ? p.size : 0);
        q.items.reserve(n);
        q.made.reserve(n);
        for (int i = 0; i < p.size; ++i) {
            Entity* copy = world().Instantiate(p.templ.name, entity().position());
            copy->SetActive(false);
            q.items.emplace_back(copy);
            q.made.emplace_back().Take(*copy);
        }
    }
}

Entity* ObjectPoolManager::SpawnFromPool(std::string_view name, Vec3 position, float rotation) {
    auto it = poolDictionary.find(name);
    if (it == poolDictionary.end()) return nullptr;
    Queue& q = it->second;
    // A copy destroyed by someone else is skipped; the line never grows back.
    for (size_t tries = 0; tries < q.items.size(); ++tries) {
        const size_t k = q.front;
        Entity* e = q.items[k].get();
        // The front moves on before the copy is checked, so dead slots are passed too: with three
        // items it runs 0, 1, 2, 0.
        q.front = (q.front + 1) % q.items.size();
        if (!e || e->destroyed()) continue;
        // Back to how it was made: switched off first, so it starts again like a fresh copy.
        e->SetActive(false);
        // A copy that cannot be restored is replaced in the same slot and recorded anew, which
        // keeps the ring's order and size.
        if (k < q.made.size() && !q.made[k].Restore()) {
            world().Destroy(e);
            e = world().Instantiate(q.templateName, position, rotation);
            e->SetActive(false);
            q.items[k] = e;
            q.made[k].Take(*e);
        }
        e->SetActive(true);
        e->SetPosition(position);
        e->SetRotation(rotation);
        return e;
    }
    // Reached when the pool is empty or each of its copies has been destroyed.
    return nullptr;
}

}  // namespace ts

/*
 * Start fills named rings with inactive copies, and SpawnFromPool walks them: front moves on by
 * one at each draw, so a copy still in use is taken again when the ring comes round. Callers reach
 * the manager through the static instance.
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
    // A manager created later may have taken over instance, and must keep it.
    if (instance == this) instance = nullptr;
}

void ObjectPoolManager::Start() {
    for (const pool& p : pools) {
        Queue& q = poolDictionary[p.poolName];
        // Pools sharing a name join one queue, hence the addition; a negative size counts as zero.
        q.items.reserve(q.items.size() + static_cast<size_t>(p.size > 0 ? p.size : 0));
        for (int i = 0; i < p.size; ++i) {
            Entity* copy = world().Instantiate(p.templ.name, entity().position());
            copy->SetActive(false);
            q.items.emplace_back(copy);
        }
    }
}

Entity* ObjectPoolManager::SpawnFromPool(std::string_view name, Vec3 position, float rotation) {
    auto it = poolDictionary.find(name);
    if (it == poolDictionary.end()) return nullptr;
    Queue& q = it->second;
    // A copy destroyed by someone else is skipped; the line never grows back.
    for (size_t tries = 0; tries < q.items.size(); ++tries) {
        Entity* e = q.items[q.front].get();
        q.front = (q.front + 1) % q.items.size();
        if (!e) continue;
        e->SetActive(true);
        e->SetPosition(position);
        e->SetRotation(rotation);
        return e;
    }
    // Reached when the pool is empty or all its copies are destroyed.
    return nullptr;
}

}  // namespace ts

/*
 * Reads an authored pool name as a plain string and defers the check that such a pool exists. The
 * deferred check searches the entity trees of the load first, then the pool managers in the world,
 * and fails the load if neither holds the name. An empty name is accepted unchecked, which keeps
 * the field optional.
 */
#include "weapons/PoolName.h"

#include <vector>

#include "platform/core/World.h"
#include "world/ObjectPoolManager.h"

namespace ts {

namespace {
bool Holds(const ObjectPoolManager& m, const std::string& name) {
    for (const pool& p : m.pools)
        if (p.poolName == name) return true;
    return false;
}
bool TreeHolds(const Entity& e, const std::string& name) {
    if (auto* m = e.GetComponent<ObjectPoolManager>())
        if (Holds(*m, name)) return true;
    for (const Entity* c : e.children())
        if (TreeHolds(*c, name)) return true;
    return false;
}
}  // namespace

void FieldCodec<PoolName>::Read(const nlohmann::json& v, PoolName& out, LoadContext& ctx) {
    std::string s;
    FieldCodec<std::string>::Read(v, s, ctx);
    out = s;
    if (s.empty()) return;
    // The name is captured by value, since this function's locals may be gone when the check runs.
    ctx.Defer([s](LoadContext& c) {
        // The file being loaded (a scene lists its pools beside its guns) ...
        for (const Entity* root : c.scopeRoots) {
            const Entity* top = root;
            while (top->parent()) top = top->parent();
            if (TreeHolds(*top, s)) return;
        }
        // ... or the scene a template is copied into.
        std::vector<ObjectPoolManager*> managers;
        c.world().FindComponents(managers, true);
        for (const ObjectPoolManager* m : managers)
            if (Holds(*m, s)) return;
        c.Fail("no object pool is named \"" + s + "\" (pools are listed by the scene's ObjectPoolManager)");
    });
}

}  // namespace ts

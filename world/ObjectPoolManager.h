#pragma once
// Named pools of pre-made copies. Every pool is filled once, on the first tick, and never grows
// or shrinks: SpawnFromPool hands out the copy that has waited longest, whatever it is doing, and
// puts it at the back of the line. The copy handed out is as its template made it, whatever its
// last outing did to it; one that lost part of itself for good is replaced by a new copy. Timed
// spawners and the player's gun draw their objects here.
//
//   { "type": "ObjectPoolManager", "pools": [ { "poolName": "Bullet", "template": "Bullet", "size": 20 } ] }

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"
#include "world/PooledCopy.h"

namespace ts {

// One pool: `size` copies of `templ` (authored as "template"), known by `poolName`.
struct pool {
    static constexpr const char* kStructName = "pool";
    std::string poolName;
    TemplateRef templ;
    int size = 0;
    static void Describe(StructDescriber<pool>& d) {
        d.Field("poolName", &pool::poolName);
        d.Field("template", &pool::templ);
        d.Field("size", &pool::size);
    }
};

class ObjectPoolManager : public Component {
    TS_COMPONENT(ObjectPoolManager)
public:
    // First in, first out, over a fixed ring of copies: the front is the copy used longest ago.
    struct Queue {
        std::vector<Ref<Entity>> items;
        std::vector<PooledCopy> made;  // how each item looked when made
        std::string templateName;
        size_t front = 0;
    };

    // The scene's pool manager, set when it is created.
    static ObjectPoolManager* instance;

    std::vector<pool> pools;
    std::map<std::string, Queue, std::less<>> poolDictionary;

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    // Places the oldest copy of the named pool at position/rotation (degrees) and activates it.
    // Returns it, or nullptr when no pool has that name.
    Entity* SpawnFromPool(std::string_view name, Vec3 position, float rotation);

    static void Describe(Describer<ObjectPoolManager>& d);
};

}  // namespace ts

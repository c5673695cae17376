#pragma once
// After-images of a sprite as it moves (the level 4 engine's boost shows them behind the tank):
// copies of the sprite's current picture are dropped every `_timeBetweenTrailSpawn` seconds
// (TIME) or every `_distanceBetweenTrailSpawn` units moved (DISTANCE); each shrinks or grows
// from `_startScale` to `_endScale`, fades from `_maxAlpha` to `_minAlpha` and, drawn as a flat
// silhouette, runs through the palette over its `_trailLifetime`, then goes back to the pool.
//
// The pool (ObjectPool) is made on the first tick with 3 copies and grows by 2 whenever it runs
// empty; it never shrinks, and a copy handed out again starts its life afresh. Copies live at the
// scene root, so they stay where they were dropped.
//
//   { "type": "SpriteTrailRenderer", "_spawnType": 1, "_distanceBetweenTrailSpawn": 0.6,
//     "_trailLifetime": 0.35, "_alphaUpdateOn": true, "_maxAlpha": 0.5, "_minAlpha": 0,
//     "_useSolidColors": true, "_rainbowMode": false, "_userSelectedColorPalette": ["#7fd3ff"] }

#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ts {

class SpriteRenderer;
class SpriteTrailRenderer;

enum class SpawnType { TIME = 0, DISTANCE = 1 };

// How a pooled item hands itself back: the pool and its return function.
struct ReturnObjectToPool {
    void* pool = nullptr;
    void (*fn)(void* pool, Entity& item) = nullptr;
    void operator()(Entity& item) const {
        if (fn) fn(pool, item);
    }
};

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void SetReturnToPool(ReturnObjectToPool returnToPool) = 0;
};

// A stack of free items of T (a component implementing IPoolable); items are made by `make`
// (every copy is made as the prototype was).
template <class T>
class ObjectPool {
public:
    using Maker = Entity* (*)(World& w, void* context);

    ObjectPool(World& w, Maker make, void* context, Entity* objectProtoType, int numberOfObjectsToSpawn,
               int numberOfObjectsToAddWhenEmpty)
        : world_(&w), make_(make), context_(context), _numberOfObjectsToSpawnWhenEmpty(numberOfObjectsToAddWhenEmpty),
          _objectPrototype(objectProtoType) {
        _objectsNotInUse.reserve(64);
        AddObjectsToPool(numberOfObjectsToSpawn);
    }

    T* GetObjectFromPool() {
        if (_objectsNotInUse.empty()) AddObjectsToPool(_numberOfObjectsToSpawnWhenEmpty);
        if (_objectsNotInUse.empty()) return nullptr;
        T* t = _objectsNotInUse.back();
        _objectsNotInUse.pop_back();
        return t;
    }

    void AddObjectsToPool(int amountToAdd) {
        for (int i = 0; i < amountToAdd; ++i) {
            Entity* e = make_(*world_, context_);
            if (!e) return;
            e->SetActive(true);  // its creation step runs
            T* t = e->GetComponent<T>();
            t->SetReturnToPool(ReturnObjectToPool{this, &ObjectPool::Return});
            e->SetActive(false);
            _objectsNotInUse.push_back(t);
            ++made_;
        }
    }

    void HandleReturnToPool(Entity& objectToReturn) {
        objectToReturn.SetActive(false);
        if (T* t = objectToReturn.GetComponent<T>()) _objectsNotInUse.push_back(t);
    }

    size_t freeCount() const { return _objectsNotInUse.size(); }
    int made() const { return made_; }
    Entity* prototype() const { return _objectPrototype.get(); }

private:
    static void Return(void* pool, Entity& item) { static_cast<ObjectPool*>(pool)->HandleReturnToPool(item); }
    World* world_;
    Maker make_;
    void* context_;
    std::vector<T*> _objectsNotInUse;
    int _numberOfObjectsToSpawnWhenEmpty;
    Ref<Entity> _objectPrototype;
    int made_ = 0;
};

class SpriteTrailObject : public Component, public IPoolable {
    TS_COMPONENT(SpriteTrailObject)
public:
    ReturnObjectToPool _returnToPool;
    Ref<SpriteTrailRenderer> _spriteTrailValues;
    Ref<SpriteRenderer> _spriteRenderer;
    float _timeAlive = 0;
    bool _active = false;
    const std::vector<Color>* _colorsToUse = nullptr;

    void OnCreate() override;
    void Update() override;
    void SetReturnToPool(ReturnObjectToPool returnToPool) override { _returnToPool = returnToPool; }
    void SetSpawnValues(SpriteRenderer& source, SpriteTrailRenderer& trail, const std::vector<Color>& colors);

    static void Describe(Describer<SpriteTrailObject>&) {}

private:
    static void DeactivateSelf(void*, Entity& item) { item.SetActive(false); }
};

class SpriteTrailRenderer : public Component {
    TS_COMPONENT(SpriteTrailRenderer)
public:
    static const std::vector<Color>& RainbowColors();

    Vec2 _startScale{1, 1};
    Vec2 _endScale{1, 1};
    float _trailLifetime = 1;
    int _spawnType = 0;  // SpawnType
    float _timeBetweenTrailSpawn = 0.5f;
    float _distanceBetweenTrailSpawn = 0.5f;
    bool _alphaUpdateOn = false;
    float _maxAlpha = 1;
    float _minAlpha = 0;
    bool _useSolidColors = false;
    bool _rainbowMode = false;
    std::vector<Color> _userSelectedColorPalette;
    Ref<SpriteRenderer> _spriteRenderer;
    float _lastSpawnTime = 0;
    Vec2 _lastSpawnLocation{0, 0};

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A new after-image entity, placed and started like a pooled one.
    Entity* SpawnTrailObject();
    void SetValues(SpriteTrailObject& obj);
    ObjectPool<SpriteTrailObject>* pool() const { return _spriteObjects.get(); }

    static void Describe(Describer<SpriteTrailRenderer>& d);

private:
    void Drop();
    static Entity* MakeItem(World& w, void* self);
    std::unique_ptr<ObjectPool<SpriteTrailObject>> _spriteObjects;
};

}  // namespace ts

#pragma once
// The world runs the frame loop over the entities of the loaded scene (and those that survive
// scene loads). One world exists at a time; World::Current() reaches it.
//
// One logic tick, in this order (see docs/runtime.md):
//   1. Start of components enabled since the last tick, in creation order
//   2. physics steps that are due (every 0.02 s of scaled time): FixedUpdate hooks, the physics
//      step, then the buffered contact and trigger events
//   3. Update hooks, in creation order
//   4. timed sequences whose wait has ended, then scheduled calls that are due
//   5. LateUpdate hooks
//   6. systems' late work (camera follow, visibility)
//   7. destroys that are due, swept; then a requested scene load

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Sequence.h"
#include "platform/core/Time.h"

namespace ts {

class ContentLoader;

// A facility that takes part in the frame loop (physics, rendering, audio, input).
class System {
public:
    virtual ~System() = default;
    virtual void BeforeTick(World&) {}
    virtual void PhysicsStep(World&, float dt) {}
    virtual void AfterLateTick(World&) {}
    virtual void OnEntityDestroyed(Entity&) {}
    virtual void OnSceneUnloading(World&) {}
    virtual void OnSceneLoaded(World&) {}
    // A scene is about to be built: the old one is gone, activeScene() is the new one's name.
    virtual void OnSceneBuilding(World&) {}
    // A frame is about to be drawn in a world whose frames are not drawn every tick.
    virtual void CatchUpForDrawing(World&) {}
};

class World {
public:
    explicit World(std::filesystem::path contentDir);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return Random::Global(); }
    ContentLoader& content() { return *content_; }
    const std::filesystem::path& contentDir() const { return contentDir_; }

    // Systems are owned by the world and called in the order they were added.
    template <class S, class... Args>
    S& AddSystem(Args&&... args) {
        auto s = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *s;
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class S>
    S* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<S*>(s.get())) return t;
        return nullptr;
    }

    // Entities.
    Entity* CreateEntity(std::string name, Entity* parent = nullptr);
    // Copies a template (content/templates/NAME.json) into the scene.
    Entity* Instantiate(std::string_view templateName, Vec3 position, float rotation = 0,
                        Entity* parent = nullptr);
    // Marks for destruction; swept at the end of the tick (after `delay` seconds of scaled time).
    void Destroy(Entity* e, float delay = 0);
    void DontDestroyOnLoad(Entity* e);
    bool IsAlive(EntityId id) const;
    Entity* Get(EntityId id) const;
    // The first active entity with this tag / name, in creation order.
    Entity* FindWithTag(std::string_view tag) const;
    void FindAllWithTag(std::string_view tag, std::vector<Entity*>& out) const;
    Entity* FindByName(std::string_view name, bool includeInactive = false) const;
    // The live entity of the loaded scene with this serial (Entity::serial), or null; entities
    // kept from earlier scenes are not looked at.
    Entity* FindBySerial(uint32_t serial) const;
    const std::vector<Entity*>& roots() const { return roots_; }
    template <class T>
    T* FindComponent(bool includeInactive = false) const;
    template <class T>
    void FindComponents(std::vector<T*>& out, bool includeInactive = false) const;
    size_t EntityCount() const { return liveCount_; }

    // Scenes.
    // Loads a scene now (before the first tick) or, during a tick, at its end.
    void LoadScene(std::string_view name);
    bool SceneExists(std::string_view name) const;
    const std::string& activeScene() const { return activeScene_; }
    // Scenes loaded so far (a level started again counts too).
    uint64_t sceneLoads() const { return sceneLoads_; }
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    // Called on every scene load before the new scene is built (resets the game's statics).
    void OnSceneLoad(std::function<void()> fn) { sceneLoadHooks_.push_back(std::move(fn)); }

    // The frame loop.
    void Tick();
    void RunFrames(uint64_t frames);
    void SetTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }

    // Whether this world's frames are drawn (yes unless the runtime says otherwise). A headless
    // run that takes no screenshots draws none: what only ever shows on screen (the background's
    // scrolling, trees swaying, particles in flight, a wheel's spin) is then not worked out on
    // every tick, and whatever draws a frame after all calls CatchUpForDrawing first. Nothing
    // that play reads may depend on it.
    bool framesDrawn() const { return framesDrawn_; }
    void SetFramesDrawn(bool on) { framesDrawn_ = on; }
    // Before a frame is drawn in a world whose frames are not drawn each tick: every system and
    // every component in the Update and LateUpdate lists brings its on-screen state up to date
    // (at most once a tick). Does nothing while frames are drawn.
    void CatchUpForDrawing();
    void SetTargetFrameRate(int fps) { time_.targetFrameRate = fps > 0 ? fps : 300; }

    // Sequences and scheduled calls (components use their own wrappers).
    void StartSequence(Component* owner, Sequence seq);
    void StopSequences(Component* owner);
    void Schedule(Component* owner, const MethodDesc* method, float delay, float rate);
    void CancelScheduled(Component* owner, const MethodDesc* method);
    bool IsScheduled(const Component* owner, const MethodDesc* method) const;
    size_t RunningSequenceCount() const;

    // The part of the clock between physics steps (carried from scene to scene); a replay
    // restores it with the rest of the clock.
    double physicsAccumulator() const { return physicsAccumulator_; }
    void SetPhysicsAccumulator(double a) { physicsAccumulator_ = static_cast<float>(a); }

    // Collects the headless report of every component.
    void WriteReport(nlohmann::json& out) const;

    // Internal, used by Entity and the loader.
    void ActivateTree(Entity* root);
    void ActivateTrees(Entity* const* roots, size_t count);
    void OnComponentEnabled(Component* c);
    void OnComponentDisabled(Component* c);
    void UpdatePauseChanged(Component* c);
    void CreateComponentHooks(Component* c);
    void BuildComponent(Component* c);
    void AdoptRoot(Entity* e);
    void DetachRoot(Entity* e);
    void DestroyImmediate(Entity* e);

private:
    struct Slot {
        Entity* entity = nullptr;
        uint32_t generation = 1;
    };
    struct RunningSequence {
        Component* owner;
        Sequence seq;
    };
    struct Scheduled {
        Component* owner;
        const MethodDesc* method;
        float remaining;
        float rate;  // < 0: once
        bool cancelled;
        uint64_t setFrame;
    };

    void RunStarts();
    void RunPhysics();
    void RunSequences();
    void RunScheduled();
    void Sweep();
    void DoLoadScene(const std::string& name);
    void DestroyTree(Entity* e);
    void CollectTree(Entity* e, std::vector<Entity*>& out);
    void CallOnCreate(Component* c);
    struct HookList;
    template <class F>
    void ForEachHook(HookList& list, F&& f);
    // A listed component whose hooks run now: started, not destroyed, enabled in an active entity.
    static bool Running(const Component* c);

    friend class ContentLoader;
    static World* current_;
    std::filesystem::path contentDir_;
    std::unique_ptr<ContentLoader> content_;
    Time time_;
    float physicsAccumulator_ = 0;
    std::vector<std::unique_ptr<System>> systems_;

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    size_t liveCount_ = 0;
    uint32_t madeSinceLoad_ = 0;
    uint32_t loads_ = 0;
    std::vector<Entity*> roots_;
    std::vector<Entity*> allEntities_;  // creation order, swept lazily

    std::vector<Component*> startQueue_;
    // The components of one hook that are enabled in an active entity (and a few that have just
    // stopped being so, until the list is next tidied), in the order they were created: a frame
    // tick visits only these, not every pooled copy that ever had the hook.
    struct HookList {
        uint32_t hook = 0;            // kHookUpdate, kHookLateUpdate or kHookFixedUpdate
        uint8_t bit = 0;              // the component's mark for being in this list
        struct Item {
            uint64_t order;  // the component's creation order (kept for a null)
            Component* c;    // null: destroyed while the list was being visited
        };
        std::vector<Item> items;
        size_t cursor = 0;            // the item being visited
        bool iterating = false;
        bool untidy = false;          // holds items no longer enabled, or nulls
    };
    HookList updaters_, lateUpdaters_, fixedUpdaters_;
    uint64_t hookOrder_ = 0;  // creation order of components, the lists' order
    void JoinHookLists(Component* c);
    void JoinHookList(HookList& list, Component* c);
    void TidyHookList(HookList& list);
    bool hooksDirty_ = false;

    std::vector<RunningSequence> sequences_;
    std::vector<RunningSequence> newSequences_;
    std::vector<Scheduled> scheduled_;
    std::vector<Scheduled> newScheduled_;
    bool inSequences_ = false;

    std::vector<Entity*> destroyQueue_;   // delayed destroys
    std::vector<Entity*> sweepList_;      // due this tick
    std::vector<Entity*> destroyScratch_;  // the tree DestroyTree is taking down
    std::vector<Component*> sweepScratchStarts_;
    bool sweeping_ = false;

    std::string activeScene_;
    uint64_t sceneLoads_ = 0;
    std::string pendingScene_;
    bool inTick_ = false;
    bool framesDrawn_ = true;
    uint64_t caughtUpFrame_ = ~0ull;  // the tick CatchUpForDrawing last ran on
    int busy_ = 0;  // inside a scene load or a tree activation: destroys wait for its end
    std::vector<std::function<void()>> sceneLoadHooks_;
};

template <class T>
T* World::FindComponent(bool includeInactive) const {
    for (Entity* e : allEntities_) {
        if (!e || e->destroyPending_ || !e->inWorld_) continue;
        if (!includeInactive && !e->activeInHierarchy_) continue;
        if (auto* t = e->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
void World::FindComponents(std::vector<T*>& out, bool includeInactive) const {
    for (Entity* e : allEntities_) {
        if (!e || e->destroyPending_ || !e->inWorld_) continue;
        if (!includeInactive && !e->activeInHierarchy_) continue;
        for (auto& c : e->components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
}

}  // namespace ts

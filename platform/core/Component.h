#pragma once
// The base of every component. Hooks are empty by default; the runtime calls them in the order
// documented in docs/runtime.md:
//   OnBuilt   once, when the scene or template it belongs to has been built and every reference
//             resolved, active or not: sizes what the component keeps at run time from its
//             fields, so that a part first shown mid-run allocates nothing (no game logic here)
//   OnCreate  once, when the entity is first active in the hierarchy (after the whole scene or
//             template is built and every reference resolved)
//   OnEnable  each time the component becomes enabled and its entity active
//   Start     once, before its first physics step or frame tick
//   FixedUpdate  each physics step (0.02 s of scaled time)
//   OnCollision*/OnTrigger*  after the physics step that produced them
//   Update    each frame tick; LateUpdate after every Update of that tick
//   OnBecameVisible/Invisible  when its renderer enters or leaves a camera's view
//   OnDisable when disabled or its entity deactivated; OnDestroy when swept
//   CatchUpForDrawing  before a frame is drawn in a world whose frames are not drawn every
//             tick (World::framesDrawn): brings what it only shows on screen up to date

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

#include "platform/core/Reflect.h"

namespace ts {

class Entity;
class World;
class Collider;
class RigidBody;
struct Sequence;

// What a solid contact reports: `other` is the entity of the other party's rigid body, or of
// its collider when it has none.
struct Collision {
    Entity* other = nullptr;
    Collider* collider = nullptr;       // the other party's collider
    Collider* ownCollider = nullptr;    // ours
    RigidBody* otherBody = nullptr;
    Vec2 normal;                        // from us towards the other party
    Vec2 point;
    Vec2 relativeVelocity;
};

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual const ClassDesc& Desc() const = 0;

    virtual void OnBuilt() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    // Trigger events report the entity of the other collider.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void CatchUpForDrawing() {}
    // Adds this component's figures to the headless report (a level adds its run counters).
    virtual void WriteReport(nlohmann::json&) const {}

    Entity& entity() const { return *entity_; }
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }
    // Start runs again the next time the component is enabled in an active entity, as it does
    // for a fresh copy: pools call it when they reset a copy for reuse.
    void StartAgainWhenEnabled() {
        if (!enabledCalled_) started_ = false;
    }

    // A component whose Update has nothing to do for a while (a coin waiting to be picked up)
    // leaves the frame tick's Update list, and comes back, in its place in the order, when
    // resumed: an idle component costs the tick nothing. Enabling does not resume it.
    void PauseUpdate();
    void ResumeUpdate();
    bool updatePaused() const { return updatePaused_; }

    // Timed sequences: run until they finish, the component is destroyed or its entity is
    // deactivated.
    void StartSequence(Sequence seq);
    void StopAllSequences();

    // Scheduled calls of a method declared in Describe(), in scaled time.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;

    // Calls a declared method by name now; false when the class has no such method.
    bool CallMethod(std::string_view method, const MethodArg& arg = {});

    template <class T>
    T* GetComponent() const;

private:
    friend class World;
    friend class Entity;
    friend class ContentLoader;
    Entity* entity_ = nullptr;
    bool enabled_ = true;
    bool built_ = false;     // OnBuilt has run
    bool created_ = false;   // OnCreate has run
    bool started_ = false;   // Start has run
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
    bool startPending_ = false;
    bool updatePaused_ = false;
    uint8_t hookLists_ = 0;    // the world's hook lists it is in
    uint64_t hookOrder_ = 0;   // when its hooks were made: its place in those lists
};

#define TS_COMPONENT(Class)                                                   \
public:                                                                       \
    static constexpr const char* kClassName = #Class;                         \
    const ::ts::ClassDesc& Desc() const override {                            \
        static const ::ts::ClassDesc& d = *::ts::Registry::Get().Find(typeid(Class)); \
        return d;                                                             \
    }                                                                         \
                                                                              \
private:

template <class T>
uint32_t Registry::HooksOf() {
    uint32_t h = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) h |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) h |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) h |= kHookFixedUpdate;
    using CollFn = void (Component::*)(const Collision&);
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), CollFn> ||
                  !std::is_same_v<decltype(&T::OnCollisionStay), CollFn> ||
                  !std::is_same_v<decltype(&T::OnCollisionExit), CollFn>)
        h |= kHookCollision;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), CollFn>) h |= kHookCollisionStay;
    using TrigFn = void (Component::*)(Collider&);
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TrigFn> ||
                  !std::is_same_v<decltype(&T::OnTriggerStay), TrigFn> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit), TrigFn>)
        h |= kHookTrigger;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), TrigFn>) h |= kHookTriggerStay;
    if constexpr (!std::is_same_v<decltype(&T::OnBecameVisible), void (Component::*)()> ||
                  !std::is_same_v<decltype(&T::OnBecameInvisible), void (Component::*)()>)
        h |= kHookVisibility;
    return h;
}

}  // namespace ts

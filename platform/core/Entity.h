#pragma once
// An entity: a named node of a scene with a tag, a layer, an active flag, a parent and children,
// a transform and its components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ids.h"
#include "platform/core/Math.h"

namespace ts {

class World;

class Entity {
public:
    // Components attached to any entity so far (systems that cache what entities hold compare it).
    static uint64_t ComponentsAttached() { return s_componentsAttached_; }
    // Layer changes of any entity so far (physics queries kept from before compare it).
    static uint64_t LayerChanges() { return s_layerChanges_; }

    Entity(World& world, std::string name);
    ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    World& world() const { return world_; }
    EntityId id() const { return id_; }
    // The place of this entity in the order the world made entities since its scene began to
    // load (1 is the first). A replay makes the same entities in the same order, so the serial
    // names an entity of the run in its playback too.
    uint32_t serial() const { return serial_; }

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    TagId tagId() const { return tag_; }
    const std::string& tag() const { return TagNames::Name(tag_); }
    void SetTag(std::string_view t) { tag_ = TagNames::Intern(t); }
    bool CompareTag(std::string_view t) const { return tag_ != kUntagged && TagNames::Find(t) == tag_; }
    bool CompareTag(TagId t) const { return tag_ == t; }

    int layer() const { return layer_; }
    void SetLayer(int l) {
        if (l == layer_) return;
        layer_ = l;
        ++s_layerChanges_;
    }

    // Activation: activeSelf is this entity's own flag; it is active in the hierarchy when it
    // and every ancestor are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    Entity* parent() const { return parent_; }
    const std::vector<Entity*>& children() const { return children_; }
    // Re-parents; keeps the world position when worldPositionStays.
    void SetParent(Entity* parent, bool worldPositionStays = true);
    // Room for this many children, for an entity that takes others in mid-run.
    void ReserveChildren(size_t n) { children_.reserve(n); }
    // A descendant by path "A/B/C" (names), or nullptr.
    Entity* Find(std::string_view path) const;
    // The path from the root of its tree: "/Root/A/B".
    std::string Path() const;
    int SiblingIndex() const;
    // Moves it within its parent's children (clamped; -1 or past the end: last). Roots stay put.
    void SetSiblingIndex(int index);

    // Transform. Rotation is about z, in degrees; scale is per axis.
    Vec3 localPosition() const { return localPos_; }
    float localRotation() const { return localRot_; }
    Vec2 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p) {
        localPos_ = p;
        Moved();
    }
    void SetLocalRotation(float deg) {
        localRot_ = deg;
        Moved();
    }
    void SetLocalScale(Vec2 s) {
        localScale_ = s;
        Moved();
    }

    Vec3 position() const;
    float rotation() const;
    Vec2 lossyScale() const;
    void SetPosition(Vec3 worldPos);
    void SetPosition(Vec2 worldPos) { SetPosition(Vec3{worldPos, position().z}); }
    void SetRotation(float worldDeg);
    // Maps a point from this entity's local space into world space, and back.
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    Vec2 right() const;  // the local x axis in world space
    Vec2 up() const;
    // Grows on every transform change of this entity (not its parents).
    uint32_t transformVersion() const { return transformVersion_; }

    // Components.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* AddComponent();
    Component* AddComponent(const ClassDesc& desc);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    bool destroyed() const { return destroyPending_; }

    // The world placement, composed from the root down (a child's position is its parent's
    // TransformPoint of its local position; rotations add, scales multiply per axis). Kept
    // until this entity or an ancestor moves, so reading it again costs nothing.
    struct Placement {
        Vec2 position;
        float z = 0;
        float rotation = 0;  // degrees
        Vec2 scale{1, 1};
    };
    const Placement& placement() const {
        if (placementStale_) Place();
        return placement_;
    }

private:
    friend class World;
    friend class Component;
    friend class ContentLoader;
    void PropagateActive(bool parentActive);
    // A transform change: this entity's placement and those of its descendants are worked out
    // again when next read. A stale entity's descendants are all stale already.
    void Moved() {
        ++transformVersion_;
        if (!placementStale_) MarkStale();
    }
    void MarkStale();
    void Place() const;
    void AttachComponent(std::unique_ptr<Component> c);
    static uint64_t s_componentsAttached_;
    static inline uint64_t s_layerChanges_ = 0;

    World& world_;
    EntityId id_;
    uint32_t serial_ = 0;
    uint32_t madeInLoad_ = 0;  // the world's scene loads when it was made
    std::string name_;
    TagId tag_ = kUntagged;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set when the entity joins the world
    bool inWorld_ = false;            // built and live (references resolved)
    bool destroyPending_ = false;
    size_t allIndex_ = 0;  // where the world's list of every entity holds it
    bool persistent_ = false;
    float destroyDelay_ = -1;
    Entity* parent_ = nullptr;
    std::vector<Entity*> children_;
    Vec3 localPos_;
    float localRot_ = 0;
    Vec2 localScale_{1, 1};
    uint32_t transformVersion_ = 0;
    mutable bool placementStale_ = true;
    mutable Placement placement_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Entity::AddComponent() {
    return static_cast<T*>(AddComponent(*Registry::Get().Find(typeid(T))));
}

template <class T>
T* Entity::GetComponent() const {
    for (auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* Entity::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Entity* ch : children_)
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* Entity::GetComponentInParent() const {
    for (const Entity* e = this; e; e = e->parent_)
        if (auto* t = e->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
void Entity::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Entity* ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* Component::GetComponent() const {
    return entity_->GetComponent<T>();
}

}  // namespace ts

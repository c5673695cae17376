/*
 * Keeps one node of the scene tree consistent as it is activated, re-parented, moved and given
 * components. Activity flows from parent to child through PropagateActive, which runs the world's
 * component hooks on the way. World placement is lazy: a change marks the entity and its
 * descendants stale, and the next read rebuilds it from the parent's placement. Hooks run only for
 * entities already in the world, and may change the entity's state while a method is still
 * working, so flags are read again after them.
 */
#include "platform/core/Entity.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"

namespace ts {

Entity::Entity(World& world, std::string name) : world_(world), name_(std::move(name)) {}

// Frees the components it owns; parent_ and children_ are plain pointers, so no other entity is
// deleted here.
Entity::~Entity() = default;

void Entity::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // Outside the world only the flag is kept, and no hook runs.
    if (!inWorld_) return;
    // A root counts as having an active parent.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    PropagateActive(parentActive);
}

void Entity::PropagateActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Children depend on this entity only through this value, so when it is unchanged the whole
    // subtree is left alone.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        // Parents before children, each entity's components in order.
        for (auto& c : components_) {
            if (c->destroyed_) continue;
            // Creation hooks run once, at the first activation, and before the enable hook.
            if (!c->created_) world_.CreateComponentHooks(c.get());
            if (!activeInHierarchy_) return;  // a hook deactivated us again
            if (c->enabled_ && !c->enabledCalled_) world_.OnComponentEnabled(c.get());
        }
        // Indexing rereads the size on each pass, since a hook may add children. The flag is
        // passed rather than `now`, because the last enable hook may have deactivated this entity.
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateActive(activeInHierarchy_);
    } else {
        // Only components whose enable hook ran get the disable hook, which keeps the two paired.
        for (auto& c : components_)
            if (c->enabledCalled_) world_.OnComponentDisabled(c.get());
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateActive(false);
    }
}

void Entity::SetParent(Entity* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    // Read before the parent changes: afterwards both would be worked out under the new chain.
    Vec3 wp = position();
    float wr = rotation();
    if (parent_) {
        auto& sib = parent_->children_;
        for (size_t i = 0; i < sib.size(); ++i)
            if (sib[i] == this) { sib.erase(sib.begin() + static_cast<long>(i)); break; }
    } else if (inWorld_) {
        // An entity without a parent is held by the world's root list, so it leaves that list
        // before it joins a parent.
        world_.DetachRoot(this);
    }
    parent_ = parent;
    if (!placementStale_) MarkStale();  // placed under another chain now
    if (parent_) parent_->children_.push_back(this);
    else if (inWorld_) world_.AdoptRoot(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
    }
    // Comes last, so that hooks see the new parent and the final transform.
    if (inWorld_) PropagateActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Empty parts and "." are skipped, so "/A//B" equals "A/B" and starts here, not at the root; an
// empty path returns this entity. Inactive children are found, those awaiting destruction are not.
Entity* Entity::Find(std::string_view path) const {
    const Entity* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            cur = cur->parent_;
            if (!cur) return nullptr;
            continue;
        }
        const Entity* next = nullptr;
        for (Entity* ch : cur->children_)
            if (ch->name_ == part && !ch->destroyPending_) { next = ch; break; }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Entity*>(cur);
}

std::string Entity::Path() const {
    std::string p = "/" + name_;
    for (const Entity* e = parent_; e; e = e->parent_) p = "/" + e->name_ + p;
    return p;
}

void Entity::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    auto it = std::find(sib.begin(), sib.end(), this);
    if (it == sib.end()) return;
    sib.erase(it);
    // The index counts places after the removal, so it is the final one: A moved to 1 in [A, B, C]
    // gives [B, A, C].
    size_t at = index < 0 || static_cast<size_t>(index) > sib.size() ? sib.size() : static_cast<size_t>(index);
    sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(at), this);
}

int Entity::SiblingIndex() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i] == this) return static_cast<int>(i);
    return 0;
}

// Most entities are not turned: cos(±0) is 1 and sin(±0) is ±0, exactly, without the call.
static void CosSin(float r, float* c, float* s) {
    if (r == 0) {
        *c = 1;
        *s = r;
        return;
    }
    *c = std::cos(r);
    *s = std::sin(r);
}

// Stopping at stale children is sound because Place refreshes the parent first: a fresh entity
// never sits below a stale one.
void Entity::MarkStale() {
    placementStale_ = true;
    for (Entity* ch : children_)
        if (!ch->placementStale_) ch->MarkStale();
}

void Entity::Place() const {
    if (!parent_) {
        placement_ = {localPos_.xy(), localPos_.z, localRot_, localScale_};
    } else {
        // placement() refreshes a stale parent, which climbs as far as the nearest fresh ancestor.
        const Placement& w = parent_->placement();
        float c, sn;
        CosSin(w.rotation * kDeg2Rad, &c, &sn);
        const Vec2 scaled{localPos_.x * w.scale.x, localPos_.y * w.scale.y};
        placement_.position = {w.position.x + scaled.x * c - scaled.y * sn, w.position.y + scaled.x * sn + scaled.y * c};
        placement_.z = w.z + localPos_.z;
        placement_.rotation = w.rotation + localRot_;
        placement_.scale = {w.scale.x * localScale_.x, w.scale.y * localScale_.y};
    }
    placementStale_ = false;
}

Vec3 Entity::position() const {
    if (!parent_) return localPos_;
    const Placement& w = placement();
    return {w.position.x, w.position.y, w.z};
}

float Entity::rotation() const { return parent_ ? placement().rotation : localRot_; }

Vec2 Entity::lossyScale() const { return parent_ ? placement().scale : localScale_; }

void Entity::SetPosition(Vec3 wp) {
    if (!parent_) {
        localPos_ = wp;
    } else {
        Vec2 l = parent_->InverseTransformPoint(wp.xy());
        // Undoes the parent's part of Place; z is a plain offset, so world z 5 under a parent at 2
        // is stored as 3.
        localPos_ = {l.x, l.y, wp.z - parent_->position().z};
    }
    Moved();
}

void Entity::SetRotation(float deg) {
    localRot_ = parent_ ? deg - parent_->rotation() : deg;
    Moved();
}

// Scales, then rotates, then moves. With position (10, 0), rotation 90 and scale (2, 1), the point
// (3, 0) becomes (6, 0), then (0, 6), then (10, 6).
Vec2 Entity::TransformPoint(Vec2 l) const {
    const Placement& w = placement();
    float c, sn;
    CosSin(w.rotation * kDeg2Rad, &c, &sn);
    Vec2 scaled{l.x * w.scale.x, l.y * w.scale.y};
    return {w.position.x + scaled.x * c - scaled.y * sn, w.position.y + scaled.x * sn + scaled.y * c};
}

// Takes the same steps backwards: (10, 6) gives (0, 6), then (6, 0), then (3, 0). An axis with
// zero scale cannot be inverted and yields 0 instead of a division by zero.
Vec2 Entity::InverseTransformPoint(Vec2 wpt) const {
    const Placement& w = placement();
    float c, sn;
    CosSin(-w.rotation * kDeg2Rad, &c, &sn);
    Vec2 d = wpt - w.position;
    Vec2 rot{d.x * c - d.y * sn, d.x * sn + d.y * c};
    return {w.scale.x != 0 ? rot.x / w.scale.x : 0, w.scale.y != 0 ? rot.y / w.scale.y : 0};
}

// Uses rotation alone, so the result has length 1 whatever the scale.
Vec2 Entity::right() const {
    float c, sn;
    CosSin(rotation() * kDeg2Rad, &c, &sn);
    return {c, sn};
}

Vec2 Entity::up() const {
    float c, sn;
    CosSin(rotation() * kDeg2Rad, &c, &sn);
    return {-sn, c};
}

uint64_t Entity::s_componentsAttached_ = 0;

void Entity::AttachComponent(std::unique_ptr<Component> c) {
    ++s_componentsAttached_;
    c->entity_ = this;
    components_.push_back(std::move(c));
}

Component* Entity::AddComponent(const ClassDesc& desc) {
    auto c = desc.create();
    Component* raw = c.get();
    AttachComponent(std::move(c));
    // Building comes before any hook. Outside the world both wait, and PropagateActive runs the
    // hooks later.
    if (inWorld_) world_.BuildComponent(raw);
    if (inWorld_ && activeInHierarchy_) {
        world_.CreateComponentHooks(raw);
        // The creation hook may have disabled the component or deactivated the entity, hence the
        // second look at both flags.
        if (raw->enabled_ && activeInHierarchy_) world_.OnComponentEnabled(raw);
    }
    return raw;
}

}  // namespace ts

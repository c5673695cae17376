#include "platform/core/Entity.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"

namespace ts {

Entity::Entity(World& world, std::string name) : world_(world), name_(std::move(name)) {}

Entity::~Entity() = default;

void Entity::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    if (!inWorld_) return;
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    PropagateActive(parentActive);
}

void Entity::PropagateActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        // Parents before children, each entity's components in order.
        for (auto& c : components_) {
            if (c->destroyed_) continue;
            if (!c->created_) world_.CreateComponentHooks(c.get());
            if (!activeInHierarchy_) return;  // a hook deactivated us again
            if (c->enabled_ && !c->enabledCalled_) world_.OnComponentEnabled(c.get());
        }
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateActive(activeInHierarchy_);
    } else {
        for (auto& c : components_)
            if (c->enabledCalled_) world_.OnComponentDisabled(c.get());
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateActive(false);
    }
}

void Entity::SetParent(Entity* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    Vec3 wp = position();
    float wr = rotation();
    if (parent_) {
        auto& sib = parent_->children_;
        for (size_t i = 0; i < sib.size(); ++i)
            if (sib[i] == this) { sib.erase(sib.begin() + static_cast<long>(i)); break; }
    } else if (inWorld_) {
        world_.DetachRoot(this);
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    else if (inWorld_) world_.AdoptRoot(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
    }
    if (inWorld_) PropagateActive(parent_ ? parent_->activeInHierarchy_ : true);
}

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
    size_t at = index < 0 || static_cast<size_t>(index) > sib.size() ? sib.size() : static_cast<size_t>(index);
    sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(at), this);
}

int Entity::SiblingIndex() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i] == this) return static_cast<int>(i);
    return 0;
}

namespace {
// The world placement of an entity, composed from its root down in one pass.
struct WorldPlacement {
    Vec2 p;
    float z = 0;
    float rot = 0;  // degrees
    Vec2 scale{1, 1};
};
}  // namespace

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

static WorldPlacement Place(const Entity& e) {
    const Entity* chain[64];
    int n = 0;
    for (const Entity* x = &e; x && n < 64; x = x->parent()) chain[n++] = x;
    WorldPlacement w;
    const Entity* root = chain[n - 1];
    w.p = root->localPosition().xy();
    w.z = root->localPosition().z;
    w.rot = root->localRotation();
    w.scale = root->localScale();
    for (int i = n - 2; i >= 0; --i) {
        const Entity* x = chain[i];
        float c, sn;
        CosSin(w.rot * kDeg2Rad, &c, &sn);
        Vec3 lp = x->localPosition();
        Vec2 scaled{lp.x * w.scale.x, lp.y * w.scale.y};
        w.p = {w.p.x + scaled.x * c - scaled.y * sn, w.p.y + scaled.x * sn + scaled.y * c};
        w.z += lp.z;
        w.rot += x->localRotation();
        w.scale = {w.scale.x * x->localScale().x, w.scale.y * x->localScale().y};
    }
    return w;
}

Vec3 Entity::position() const {
    if (!parent_) return localPos_;
    WorldPlacement w = Place(*this);
    return {w.p.x, w.p.y, w.z};
}

// Rotation and scale alone, summed and multiplied from the root down as Place does, so that
// they come out bit for bit the same without its sines and cosines.
float Entity::rotation() const {
    if (!parent_) return localRot_;
    const Entity* chain[64];
    int n = 0;
    for (const Entity* x = this; x && n < 64; x = x->parent()) chain[n++] = x;
    float rot = chain[n - 1]->localRotation();
    for (int i = n - 2; i >= 0; --i) rot += chain[i]->localRotation();
    return rot;
}

Vec2 Entity::lossyScale() const {
    if (!parent_) return localScale_;
    const Entity* chain[64];
    int n = 0;
    for (const Entity* x = this; x && n < 64; x = x->parent()) chain[n++] = x;
    Vec2 scale = chain[n - 1]->localScale();
    for (int i = n - 2; i >= 0; --i) scale = {scale.x * chain[i]->localScale().x, scale.y * chain[i]->localScale().y};
    return scale;
}

void Entity::SetPosition(Vec3 wp) {
    if (!parent_) {
        localPos_ = wp;
    } else {
        Vec2 l = parent_->InverseTransformPoint(wp.xy());
        localPos_ = {l.x, l.y, wp.z - parent_->position().z};
    }
    ++transformVersion_;
}

void Entity::SetRotation(float deg) {
    localRot_ = parent_ ? deg - parent_->rotation() : deg;
    ++transformVersion_;
}

Vec2 Entity::TransformPoint(Vec2 l) const {
    WorldPlacement w = Place(*this);
    float c, sn;
    CosSin(w.rot * kDeg2Rad, &c, &sn);
    Vec2 scaled{l.x * w.scale.x, l.y * w.scale.y};
    return {w.p.x + scaled.x * c - scaled.y * sn, w.p.y + scaled.x * sn + scaled.y * c};
}

Vec2 Entity::InverseTransformPoint(Vec2 wpt) const {
    WorldPlacement w = Place(*this);
    float c, sn;
    CosSin(-w.rot * kDeg2Rad, &c, &sn);
    Vec2 d = wpt - w.p;
    Vec2 rot{d.x * c - d.y * sn, d.x * sn + d.y * c};
    return {w.scale.x != 0 ? rot.x / w.scale.x : 0, w.scale.y != 0 ? rot.y / w.scale.y : 0};
}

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
    if (inWorld_ && activeInHierarchy_) {
        world_.CreateComponentHooks(raw);
        if (raw->enabled_ && activeInHierarchy_) world_.OnComponentEnabled(raw);
    }
    return raw;
}

}  // namespace ts

/*
 * Records an entity tree as it stands and later puts it back in that state. Take flattens the tree
 * into three arrays, where an entity points to a run of components and a component to a run of
 * saved fields. Restore first checks that everything recorded still exists, then walks the arrays
 * in the same order. Children or components added after Take are not looked at.
 */
#include "world/PooledCopy.h"

#include "platform/anim/ParticleEffect.h"
#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"

namespace ts {

void PooledCopy::Take(Entity& root) {
    root_ = &root;
    entities_.clear();
    components_.clear();
    fields_.clear();
    TakeTree(root, root.parent(), 0);
    away_.assign(entities_.size(), 0);
}

void PooledCopy::TakeTree(Entity& e, Entity* parent, size_t parentIndex) {
    EntityState s;
    s.parentIndex = parentIndex;
    s.entity = &e;
    s.parent = parent;
    s.active = e.activeSelf();
    s.tag = e.tagId();
    s.layer = e.layer();
    s.position = e.localPosition();
    s.rotation = e.localRotation();
    s.scale = e.localScale();
    // Components are appended before any child is visited, so each entity's run is contiguous and
    // a start index plus a count describes it.
    s.firstComponent = components_.size();
    for (const auto& c : e.components()) {
        if (c->destroyed()) continue;
        if (auto* col = dynamic_cast<Collider*>(c.get())) col->ReserveShapes();
        if (auto* fx = dynamic_cast<ParticleEffect*>(c.get())) fx->Reserve();
        if (auto* w = dynamic_cast<PoolWarmable*>(c.get())) w->WarmForPool();
        ComponentState cs;
        cs.component = c.get();
        cs.enabled = c->enabled();
        cs.firstField = fields_.size();
        for (const FieldDesc& f : c->Desc().fields)
            if (f.save && f.restore) fields_.push_back({&f, f.save(c.get())});
        cs.fieldCount = fields_.size() - cs.firstField;
        components_.push_back(cs);
    }
    s.componentCount = components_.size() - s.firstComponent;
    // The index is taken before the push and handed to the children, so a parent always stands
    // before its children in entities_. Restore relies on that order.
    const size_t self = entities_.size();
    entities_.push_back(s);
    for (Entity* child : e.children()) TakeTree(*child, &e, self);
}

bool PooledCopy::Intact() const {
    for (const EntityState& s : entities_) {
        Entity* e = s.entity.get();
        if (!e || e->destroyed()) return false;
        for (size_t i = 0; i < s.componentCount; ++i) {
            // This raw pointer is only compared with the components the entity still owns, never
            // followed, so a removed component is detected without touching it.
            const Component* c = components_[s.firstComponent + i].component;
            bool found = false;
            for (const auto& own : e->components())
                if (own.get() == c && !own->destroyed()) found = true;
            if (!found) return false;
        }
    }
    // With nothing recorded the answer is false, so Restore before any Take fails.
    return !entities_.empty();
}

bool PooledCopy::Restore() {
    // Checked in full before anything is written, so a failed Restore leaves the tree as it was.
    if (!Intact()) return false;
    // The root keeps the parent, place and active flag the pool gives it; everything else goes back.
    for (size_t k = 0; k < entities_.size(); ++k) {
        const EntityState& s = entities_[k];
        Entity* e = s.entity.get();
        // An entity moved to another parent is left alone, and so is everything recorded below it:
        // if entry 1 was detached, entry 2 with parentIndex 1 is away as well. The root's
        // parentIndex is 0, its own entry, so k > 0 must be tested first.
        away_[k] = k > 0 && (away_[s.parentIndex] || e->parent() != s.parent.get());
        if (away_[k]) continue;
        if (k > 0) {
            e->SetLocalPosition(s.position);
            e->SetLocalRotation(s.rotation);
        }
        e->SetLocalScale(s.scale);
        if (e->tagId() != s.tag) e->SetTag(TagNames::Name(s.tag));
        if (e->layer() != s.layer) e->SetLayer(s.layer);
        for (size_t i = 0; i < s.componentCount; ++i) {
            const ComponentState& cs = components_[s.firstComponent + i];
            for (size_t f = 0; f < cs.fieldCount; ++f) {
                const FieldState& fs = fields_[cs.firstField + f];
                // Fields go back before the enabled flag and the restart, so a component that
                // starts again does so from its recorded values.
                fs.field->restore(cs.component, fs.value);
            }
            cs.component->SetEnabled(cs.enabled);
            cs.component->StartAgainWhenEnabled();
        }
        // Comes after the entity's own components are restored. The caller should have the root
        // switched off, as ObjectPoolManager does, so that no child runs while later entries are
        // still being put back.
        if (k > 0) e->SetActive(s.active);
    }
    return true;
}

}  // namespace ts

/*
 * Scans an entity's components in list order with dynamic_cast, skipping destroyed ones, to find
 * the one that offers a requested animation interface; a null entity or no match gives nullptr.
 */
#include "platform/anim/Targets.h"

#include "platform/core/Entity.h"

namespace ts {

namespace {
template <class I>
I* FindIface(const Entity* e) {
    if (!e) return nullptr;
    for (auto& c : e->components())
        if (!c->destroyed())
            if (auto* i = dynamic_cast<I*>(c.get())) return i;
    return nullptr;
}
}  // namespace

Tintable* FindTintable(const Entity* e) { return FindIface<Tintable>(e); }
AnchoredPositionable* FindAnchoredPositionable(const Entity* e) { return FindIface<AnchoredPositionable>(e); }
SpriteSwappable* FindSpriteSwappable(const Entity* e) { return FindIface<SpriteSwappable>(e); }

}  // namespace ts

#pragma once
// On its first tick the entity leaves its parent and keeps its place in the world, so it
// outlives the parent (a wreck's smoke, a corpse).

#include "platform/core/Component.h"

namespace ts {

class NullParent : public Component {
    TS_COMPONENT(NullParent)
public:
    void Start() override;

    static void Describe(Describer<NullParent>&) {}
};

}  // namespace ts

#pragma once
// A swaying tree: every tick it sets the wind of its sprite's shared material, so all trees
// drawn with that material sway together.

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"

namespace ts {

class SpriteRenderer;

class Tree : public Component {
    TS_COMPONENT(Tree)
public:
    Ref<SpriteRenderer> spriteRenderer;  // its own, found on the first tick
    float changedValue = 0;              // the sway now

    void Start() override;
    void Update() override;

    static void Describe(Describer<Tree>& d);
};

}  // namespace ts

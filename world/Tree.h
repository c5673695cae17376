#pragma once
// A swaying tree: every tick it sets the wind of its sprite's shared material, so all trees
// drawn with that material sway together. The sway only shows on screen: in a world whose
// frames are not drawn it is set when a frame is drawn after all.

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
    void CatchUpForDrawing() override { Sway(); }

    static void Describe(Describer<Tree>& d);

private:
    void Sway();
};

}  // namespace ts

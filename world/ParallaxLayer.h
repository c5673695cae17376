#pragma once
// A background layer that moves with a fraction of the camera's motion and repeats its art.
//
// factor 0 keeps the layer on the world (it scrolls like the track); 1 pins it to the screen
// (the sky). The layer's authored position is where it stands while the camera is at the
// origin. Its children are the art: with loopWidth > 0 each child is kept within half a
// loopWidth of the view's centre, jumping by loopWidth when it falls behind, so a pattern
// authored over one loopWidth repeats without end. loopWidth must exceed the view's width plus
// twice the widest child, or a jump shows: a child reaching into the view from its left edge
// stands up to its own width outside the view, and that too must lie within half a loopWidth.
//
//   { "type": "ParallaxLayer", "factor": [0.8, 0.9], "loopWidth": 96 }

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class Camera;

class ParallaxLayer : public Component {
    TS_COMPONENT(ParallaxLayer)
public:
    Ref<Camera> camera;  // default: the screen camera drawn last (the one the player sees)
    Vec2 factor{0.5f, 0.5f};
    float loopWidth = 0;
    // Grows and shrinks with the camera's view (from its size when the layer starts), so a layer
    // that fills the view, the sky, still fills it while the camera zooms out over a big launch.
    bool scaleWithView = false;

    void Start() override;
    // The layer only shows on screen: in a world whose frames are not drawn it stands still,
    // and is placed when a frame is drawn after all.
    void LateUpdate() override;
    void CatchUpForDrawing() override { Follow(); }

    static void Describe(Describer<ParallaxLayer>& d);

private:
    void Follow();
    Vec3 anchor_;
    float baseViewSize_ = 0;
};

}  // namespace ts

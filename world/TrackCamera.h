#pragma once
// Keeps the street in view under a flying vehicle. On the follow camera's entity, next to its
// FollowCamera: every tick it looks straight down from the followed vehicle, and a little behind
// and ahead of it, for the lowest track (over a pit it keeps the last street height it saw) and, when the street would drop below
// the bottom of the view, first lowers the view towards it and then zooms out, as far as
// `maxOrthographicSize`, so that the street stays `groundMargin` above the bottom edge and the
// vehicle `topMargin` (plus `topFraction` of the view, clear of the HUD) below the top edge. Back on the ground it eases back to the framing the
// follow camera was given. Whatever else sets the follow camera's lens size or height (a boss
// intro, the level's zoom) becomes the new resting framing.
//
//   { "type": "TrackCamera", "groundLayer": "Ground", "maxOrthographicSize": 20 }

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"

namespace ts {

class FollowCamera;

class TrackCamera : public Component {
    TS_COMPONENT(TrackCamera)
public:
    Ref<FollowCamera> follow;          // default: the FollowCamera on this entity
    LayerMask groundLayer;             // what counts as the track (default "Ground")
    float groundMargin = 1.5f;         // street kept this far above the view's bottom edge
    float topMargin = 2.5f;            // vehicle kept this far below the view's top edge,
    float topFraction = 0.18f;         // plus this share of the view's height (the HUD's band)
    float maxOrthographicSize = 20;    // the widest view (half its height)
    float probeLength = 150;           // how far down the street is looked for
    float probeSpread = 6;             // also looked for this far behind and ahead
    float zoomOutTime = 0.25f;         // seconds to follow a wider framing
    float zoomInTime = 1.2f;           // seconds to settle back

    void OnCreate() override;
    void Start() override;
    void LateUpdate() override;

    // The view's half height and centre height the street and `targetY` need, starting from a
    // resting framing; pure, for tests.
    struct Framing {
        float halfHeight;
        float centreY;
    };
    Framing Frame(float targetY, float groundY, float restHalfHeight, float restCentreY) const;

    float lastGroundY() const { return groundY_; }

    static void Describe(Describer<TrackCamera>& d);

private:
    float restLens_ = 0, restOffsetY_ = 0;   // the framing others gave the follow camera
    float lens_ = 0, offsetY_ = 0;           // what this component last wrote
    float groundY_ = 0;
    bool haveGround_ = false, started_ = false;
};

}  // namespace ts

#pragma once
// Portals that open ahead of the vehicle and move it elsewhere.
//
// PortalController: at each of its DistanceToActivePortal displacements (within 50 units past
// it) it moves itself 40 units ahead of the vehicle, at a random height up to 15 above it, and
// opens its portal (PortalObject, with the OpenPortalFX tween). After opening one it rests 20
// seconds of game time. After a teleport it stays off (DeActivePortal) until the vehicle drives
// through an ActivePortal zone.
//   { "type": "PortalController", "DistanceToActivePortal": [420, 610],
//     "OpenPortalFX": "Portal", "PortalObject": "Portal" }
//
// TeleportPlayer (on the portal's trigger zone): sends the vehicle to PlaceToTeleport, level,
// keeping the distance travelled so far (the level controller counts on from it), switches the
// controller off and moves it out of the way.
//
// ActivePortal: a trigger zone that switches its PortalController back on.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace ts {

class TweenPreset;

class PortalController : public Component {
    TS_COMPONENT(PortalController)
public:
    static constexpr float kWindow = 50;        // units past a distance in which it may open
    static constexpr float kCoolDownSeconds = 20;
    static constexpr float kAhead = 40;         // how far ahead of the vehicle it opens
    static constexpr float kMaxRise = 15;       // highest it opens above the vehicle

    std::vector<float> DistanceToActivePortal;
    bool isCoolDown = false;
    Ref<Entity> Player;
    Ref<TweenPreset> OpenPortalFX;
    Ref<Entity> PortalObject;
    bool DeActivePortal = false;

    void Start() override;
    void Update() override;
    void OpenPortal();
    int portalsOpened() const { return opened_; }

    static void Describe(Describer<PortalController>& d);

private:
    Sequence CoolDown();
    int opened_ = 0;
};

class TeleportPlayer : public Component {
    TS_COMPONENT(TeleportPlayer)
public:
    Ref<Entity> PlaceToTeleport;
    Ref<Entity> Player;
    Ref<PortalController> portalController;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    static void Describe(Describer<TeleportPlayer>& d);
};

class ActivePortal : public Component {
    TS_COMPONENT(ActivePortal)
public:
    Ref<PortalController> Active_Portal;  // empty: the scene's portal controller

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    static void Describe(Describer<ActivePortal>& d);
};

}  // namespace ts

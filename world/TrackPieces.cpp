/*
 * Track pieces that react when the player's vehicle touches them. A ring takes the vehicle on as a
 * child of PathHolder, pins it there each tick while the path tween plays, and lets it go in
 * ExitRingTrack, which is also registered by name in Describe. A one-way track stops using its
 * effector a second after the first wheel contact. The third piece turns its platform effector
 * while the player is in its trigger and can switch on another entity.
 */
#include "world/TrackPieces.h"

#include "level/GameManager.h"
#include "level/RunTally.h"
#include "platform/anim/TweenPreset.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PlatformEffector.h"
#include "vehicle/VehicleController.h"

namespace ts {

namespace {
bool IsPlayer(const Entity& e) {
    static const TagId player = TagNames::Intern("Player");
    return e.CompareTag(player);
}
}  // namespace

// ---- RingTrackBehavior ------------------------------------------------------------------

void RingTrackBehavior::Describe(Describer<RingTrackBehavior>& d) {
    d.Field("PathHolder", &RingTrackBehavior::PathHolder);
    d.Field("RingPath", &RingTrackBehavior::RingPath);
    d.Field("isEnterRingTrack", &RingTrackBehavior::isEnterRingTrack);
    d.Method("ExitRingTrack", &RingTrackBehavior::ExitRingTrack);
}

bool RingTrackBehavior::riding() const { return rider_.get() != nullptr; }

void RingTrackBehavior::Start() {
    if (!collider2D) collider2D = GetComponent<Collider>();
    if (Entity* h = PathHolder.get(); h && !RingPath) RingPath = h->GetComponent<TweenPreset>();
}

// The rider is the holder's child for the loop: room for it is made with the track piece.
void RingTrackBehavior::OnBuilt() {
    // One slot beyond the present children: a holder with 2 makes room for 3.
    if (Entity* h = PathHolder.get()) h->ReserveChildren(h->children().size() + 1);
}

void RingTrackBehavior::OnTriggerEnter(Collider& other) {
    Entity& e = other.entity();
    // One rider at a time: the vehicle's other colliders can report the same zone, and they stop
    // here once rider_ is set.
    if (!IsPlayer(e) || rider_) return;
    VehicleController* vc = e.GetComponent<VehicleController>();
    Entity* holder = PathHolder.get();
    // Checked before anything changes, so a dead vehicle or one already in a ring leaves this
    // piece untouched.
    if (!vc || !holder || vc->isEnterRingTrack || vc->playerDead) return;
    // This piece's own flag, apart from the vehicle's flag of the same name. It is not cleared on
    // exit, so later rides skip the light fading.
    if (!isEnterRingTrack) {
        isEnterRingTrack = true;
        if (GameManager* gm = GameManager::current) gm->LightFadingActive();
    }
    rider_ = vc;
    ++RunTally::Get().ringsRidden;
    vc->EnterRingTrack();
    // The entry collider stays off for the ride; ExitRingTrack turns it back on.
    if (Collider* c = collider2D.get()) c->SetEnabled(false);
    e.SetParent(holder, false);
    e.SetLocalPosition(vc->EnterRingTrackOffset);
    e.SetLocalRotation(0);
    if (TweenPreset* path = RingPath.get()) path->DORestart();
}

void RingTrackBehavior::Update() {
    VehicleController* vc = rider_.get();
    // Pinning stops as soon as the vehicle's own flag drops, even if rider_ is still set.
    if (!vc || !vc->isEnterRingTrack) return;
    // The vehicle moves only with PathHolder.
    vc->entity().SetLocalRotation(0);
    vc->entity().SetLocalPosition(vc->EnterRingTrackOffset);
}

void RingTrackBehavior::ExitRingTrack() {
    // Done before the rider check, so the ring opens again even when the vehicle is gone.
    if (Collider* c = collider2D.get()) c->SetEnabled(true);
    VehicleController* vc = rider_.get();
    // Cleared before the vehicle is told, so riding() is already false while its ExitRingTrack
    // runs.
    rider_ = nullptr;
    if (!vc) return;
    vc->entity().SetParent(nullptr, true);
    vc->ExitRingTrack();
}

// ---- OneWayTrackBehavior ----------------------------------------------------------------

void OneWayTrackBehavior::Describe(Describer<OneWayTrackBehavior>&) {
}

void OneWayTrackBehavior::Start() {
    if (!collider2D) collider2D = GetComponent<Collider>();
    // Lets the piece react to a first touch again each time Start runs.
    touched_ = false;
}

void OneWayTrackBehavior::OnCollisionEnter(const Collision& c) {
    static const TagId wheel = TagNames::Intern("wheel");
    // The contact names the vehicle's body; the wheel is the collider that touched.
    const bool byWheel = (c.other && c.other->CompareTag(wheel)) ||
                         (c.collider && c.collider->entity().CompareTag(wheel));
    // touched_ allows one TurnSolid per Start, however many wheels land or bounce.
    if (!byWheel || touched_) return;
    touched_ = true;
    StartSequence(TurnSolid());
}

Sequence OneWayTrackBehavior::TurnSolid() {
    co_await Wait(1.0f);
    // Looked up after the wait rather than before it, since the collider may have gone in that
    // second.
    if (Collider* c = collider2D.get()) c->usedByEffector = false;
}

// ---- TrackBehavior ----------------------------------------------------------------------

void TrackBehavior::Describe(Describer<TrackBehavior>& d) {
    d.Field("platformEffector2D", &TrackBehavior::platformEffector2D);
    d.Field("rotationOffset", &TrackBehavior::rotationOffset);
    d.Field("isActiveAnotherTrackBehavior", &TrackBehavior::isActiveAnotherTrackBehavior);
    d.Field("trackBehavior", &TrackBehavior::trackBehavior);
}

void TrackBehavior::Start() {
    if (!platformEffector2D) platformEffector2D = GetComponent<PlatformEffector>();
}

void TrackBehavior::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other.entity())) return;
    if (PlatformEffector* p = platformEffector2D.get()) p->rotationalOffset = static_cast<float>(rotationOffset);
    // Only switches the other entity on; leaving the trigger resets the effector's offset but does
    // not switch that entity off.
    if (isActiveAnotherTrackBehavior)
        if (Entity* t = trackBehavior.get()) t->SetActive(true);
}

void TrackBehavior::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other.entity())) return;
    if (PlatformEffector* p = platformEffector2D.get()) p->rotationalOffset = 0;
}

}  // namespace ts

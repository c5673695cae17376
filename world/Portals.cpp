#include "world/Portals.h"

#include <cmath>

#include "level/GameManager.h"
#include "level/RunTally.h"
#include "platform/anim/TweenPreset.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/VehicleController.h"

namespace ts {

namespace {
bool IsPlayer(const Entity& e) {
    static const TagId player = TagNames::Intern("Player");
    return e.CompareTag(player);
}
// Where a spent portal waits, out of the way.
constexpr float kParkX = -61.9f;
}  // namespace

// ---- PortalController -------------------------------------------------------------------

void PortalController::Describe(Describer<PortalController>& d) {
    d.Field("DistanceToActivePortal", &PortalController::DistanceToActivePortal);
    d.Field("isCoolDown", &PortalController::isCoolDown);
    d.Field("Player", &PortalController::Player);
    d.Field("OpenPortalFX", &PortalController::OpenPortalFX);
    d.Field("PortalObject", &PortalController::PortalObject);
    d.Field("DeActivePortal", &PortalController::DeActivePortal);
    d.Method("OpenPortal", &PortalController::OpenPortal);
}

void PortalController::Start() {
    Player = world().FindWithTag("Player");
}

void PortalController::Update() {
    if (DeActivePortal) return;
    GameManager* gm = GameManager::current;
    if (!gm) return;
    // The vehicle the controller found may be a body the build loader switched off since.
    Entity* p = Player.get();
    if (!p || !p->activeInHierarchy()) Player = gm->Player.get();
    const float d = gm->currentDisplacement;
    for (float at : DistanceToActivePortal) {
        if (at <= d && d <= at + kWindow && !isCoolDown) {
            OpenPortal();
            StartSequence(CoolDown());
        }
    }
}

void PortalController::OpenPortal() {
    Entity* p = Player.get();
    if (!p) return;
    const Vec3 v = p->position();
    const Vec3 own = entity().position();
    entity().SetPosition(Vec3{v.x + kAhead, world().random().Range(v.y, v.y + kMaxRise), own.z});
    if (TweenPreset* fx = OpenPortalFX.get()) fx->DORestart();
    if (Entity* portal = PortalObject.get()) portal->SetActive(true);
    ++opened_;
}

Sequence PortalController::CoolDown() {
    isCoolDown = true;
    co_await Wait(kCoolDownSeconds);
    isCoolDown = false;
}

// ---- TeleportPlayer ---------------------------------------------------------------------

void TeleportPlayer::Describe(Describer<TeleportPlayer>& d) {
    d.Field("PlaceToTeleport", &TeleportPlayer::PlaceToTeleport);
    d.Field("Player", &TeleportPlayer::Player);
    d.Field("portalController", &TeleportPlayer::portalController);
}

void TeleportPlayer::Start() {
    Player = world().FindWithTag("Player");
    if (!portalController) portalController = entity().GetComponentInParent<PortalController>();
}

void TeleportPlayer::OnTriggerEnter(Collider& other) {
    Entity& vehicle = other.entity();
    if (!IsPlayer(vehicle)) return;
    if (!portalController) portalController = entity().GetComponentInParent<PortalController>();
    PortalController* pc = portalController.get();
    // One trip per opening: the vehicle's other shapes report the same zone in the same step.
    if (pc && pc->DeActivePortal) return;
    GameManager* gm = GameManager::current;
    if (pc) {
        pc->DeActivePortal = true;
        Entity& ce = pc->entity();
        ce.SetPosition(Vec3{kParkX, 0, ce.position().z});
    }
    ++RunTally::Get().portalsTaken;
    Entity* target = PlaceToTeleport.get();
    if (!target) return;
    const Vec3 to = target->position();
    if (gm) {
        // The distance travelled carries over: the count goes on from where it stood, measured
        // from the new place (for a target at the start of the level, the offset is simply the
        // distance so far).
        const float fromStart = std::fabs(std::fabs(to.x) - gm->initialPosition);
        gm->offsetCurrentDisplacement = gm->currentDisplacement - fromStart;
    }
    vehicle.SetRotation(0);
    vehicle.SetPosition(Vec3{to.x, to.y, vehicle.position().z});
    if (RigidBody* body = vehicle.GetComponent<RigidBody>()) {
        // The body takes the place at once, whatever else moves it this tick.
        body->SetPosition(Vec2{to.x, to.y});
        body->SetRotation(0);
    }
}

// ---- ActivePortal -----------------------------------------------------------------------

void ActivePortal::Describe(Describer<ActivePortal>& d) { d.Field("Active_Portal", &ActivePortal::Active_Portal); }

void ActivePortal::Start() {
    if (!Active_Portal) Active_Portal = world().FindComponent<PortalController>();
}

void ActivePortal::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other.entity())) return;
    if (PortalController* pc = Active_Portal.get()) pc->DeActivePortal = false;
}

}  // namespace ts

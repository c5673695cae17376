#include "world/Pickups.h"

#include <algorithm>

#include "level/GameManager.h"
#include "level/RunTally.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Widgets.h"
#include "vehicle/VehicleController.h"
#include "world/SegmentDestroyer.h"

namespace ts {

namespace {
bool IsPlayer(const Collider& other) {
    static const TagId player = TagNames::Intern("Player");
    return other.entity().CompareTag(player);
}
}  // namespace

void RemovePickup(Entity& pickup) {
    for (Entity* e = pickup.parent(); e; e = e->parent()) {
        if (auto* d = e->GetComponent<SegmentDestroyer>(); d && d->recycled()) {
            pickup.SetActive(false);
            return;
        }
    }
    pickup.world().Destroy(&pickup);
}

// ---- CoinCollisionHandler ---------------------------------------------------------------

void CoinCollisionHandler::Describe(Describer<CoinCollisionHandler>& d) {
    d.Field("AmountOfCoin", &CoinCollisionHandler::AmountOfCoin);
    d.Field("kind", &CoinCollisionHandler::kind);
    d.Field("CoinSprite", &CoinCollisionHandler::CoinSprite);
    d.Field("TwinkleFX", &CoinCollisionHandler::TwinkleFX);
}

void CoinCollisionHandler::OnCreate() {
    // The sparkle is switched on once here, with the rest of the coin, so that its own set-up
    // (its tweens) is done when the coin comes out rather than in the middle of the drive.
    if (Entity* fx = TwinkleFX.get(); fx && !fx->activeSelf()) {
        fx->SetActive(true);
        fx->SetActive(false);
    }
}

void CoinCollisionHandler::OnEnable() {
    collected_ = false;
    sinceCollected_ = 0;
    PauseUpdate();  // nothing to count until it is picked up
}

void CoinCollisionHandler::OnTriggerEnter(Collider& other) {
    if (collected_ || !IsPlayer(other) || !entity().activeInHierarchy()) return;
    collected_ = true;
    sinceCollected_ = 0;
    ResumeUpdate();
    if (GameManager* gm = GameManager::current) gm->CoinCounter(AmountOfCoin);
    RunTally::Get().Coin(kind, AmountOfCoin);
    if (Entity* fx = TwinkleFX.get()) fx->SetActive(true);
    if (Entity* s = CoinSprite.get()) s->SetActive(false);
}

void CoinCollisionHandler::Update() {
    // The second of sparkle, in game time, counted here rather than in a timed sequence: a drive
    // through a coin line takes many at once, and this costs no memory. A coin not picked up is
    // not in the tick's Update list.
    if (!collected_) return;
    sinceCollected_ += world().time().deltaTime;
    if (sinceCollected_ >= kGoneAfter) {
        collected_ = false;  // a pooled coin comes back fresh; a destroyed one is gone
        PauseUpdate();
        RemovePickup(entity());
    }
}

// ---- PowerupHandler ---------------------------------------------------------------------

void PowerupHandler::Describe(Describer<PowerupHandler>& d) { d.Field("HPBonus", &PowerupHandler::HPBonus); }

void PowerupHandler::OnTriggerEnter(Collider& other) {
    // Reports still buffered from the step that picked it up find it switched off.
    if (!IsPlayer(other) || !entity().activeInHierarchy() || entity().destroyed()) return;
    GameManager* gm = GameManager::current;
    VehicleController* vc = gm ? gm->vehicleController.get() : nullptr;
    if (!vc) vc = other.entity().GetComponent<VehicleController>();
    if (vc) {
        const int before = VehicleController::currentHealth();
        VehicleController::setCurrentHealth(std::min(vc->startHealth, before + HPBonus));
        const int now = VehicleController::currentHealth();
        if (Slider* s = vc->vehicleHealthHUD.get()) s->SetValue(static_cast<float>(now));
        RunTally& t = RunTally::Get();
        ++t.hpPickups;
        t.hpFromPickups += std::max(0, now - before);
    }
    RemovePickup(entity());
}

// ---- FuelShaderController ---------------------------------------------------------------

void FuelShaderController::Describe(Describer<FuelShaderController>& d) {
    d.Field("spriteRenderer", &FuelShaderController::spriteRenderer);
}

void FuelShaderController::Start() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    if (SpriteRenderer* r = spriteRenderer.get()) r->material().SetFloat("OffsetUV_Y_1", -1);
}

void FuelShaderController::Update() {
    SpriteRenderer* r = spriteRenderer.get();
    GameManager* gm = GameManager::current;
    if (r && gm) r->material().SetFloat("OffsetUV_Y_1", gm->clampFuelValue);
}

}  // namespace ts

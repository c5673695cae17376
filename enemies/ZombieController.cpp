/*
 * Drives a runner that moves at a fixed horizontal speed and is switched off, ready for reuse,
 * when it touches the vehicle or its shield, or is left behind the vehicle out of view. Update
 * decides on the second case and eases the health bar, FixedUpdate holds the speed, and each way
 * out goes through RespawnDog, which restores health and both bars before deactivating.
 */
#include "enemies/ZombieController.h"

#include <algorithm>
#include <cmath>

#include "level/GameManager.h"
#include "platform/anim/TweenPreset.h"
#include "platform/core/Entity.h"
#include "platform/core/Ids.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Widgets.h"

namespace ts {

void ZombieController::Start() {
    if (!_renderer) _renderer = entity().GetComponentInChildren<SpriteRenderer>();
    if (!rb) rb = entity().GetComponent<RigidBody>();
    // Looked up once; if the vehicle is gone, Update skips the distance check and still eases the
    // bar.
    truck = world().FindWithTag("Player");
    currentDogHealth = maxDogHP;
    GameManager::ConfigureSliders(dogHealthHUD.get(), maxDogHP, maxDogHP);
    GameManager::ConfigureSliders(dogHUDDamageFX.get(), maxDogHP, maxDogHP);
}

void ZombieController::Update() {
    if (Entity* t = truck.get()) {
        float d = std::clamp(t->position().x - entity().position().x, -1.0f, 1.0f);
        dirX = std::nearbyint(d);  // halves to even: a vehicle half a unit ahead gives 0
        // 1 means the vehicle is more than half a unit to the right: a gap of 0.6 rounds to 1, and
        // one of 30 is first clamped to 1.
        if (dirX == 1.0f) {
            SpriteRenderer* r = _renderer.get();
            Camera* cam = Camera::main();
            if (r && cam && !RendererExtensions::IsVisibleFrom(*r, *cam)) {
                RespawnDog();
                return;
            }
        }
    }
    if (Slider* hud = dogHealthHUD.get()) {
        float v = hud->GetValue();
        // Closes half the gap each tick: with health 40 and the bar at 100 it shows 70, then 55.
        hud->SetValue(v + (currentDogHealth - v) * 0.5f);
    }
}

void ZombieController::FixedUpdate() {
    // Only the horizontal speed is forced; the vertical one is passed through, so a fall goes on.
    if (RigidBody* body = rb.get()) body->SetVelocity({-moveSpeed, body->velocity().y});
}

void ZombieController::OnCollisionEnter(const Collision& c) {
    static const TagId player = Tags::Intern("Player");
    static const TagId shield = Tags::Intern("Shield");
    if (!c.other) return;
    if (c.other->CompareTag(player)) RespawnDog();
    // The shield is a collider on the vehicle's body; its own entity carries the tag.
    if (c.other->CompareTag(shield) || (c.collider && c.collider->entity().CompareTag(shield))) RespawnDog();
}

void ZombieController::RespawnDog() {
    currentDogHealth = maxDogHP;
    // Placed again by the roaming pool with a full bar, not the last one's trailing damage.
    if (Slider* s = dogHealthHUD.get()) s->SetValue(maxDogHP);
    if (Slider* s = dogHUDDamageFX.get()) s->SetValue(maxDogHP);
    entity().SetSiblingIndex(0);
    entity().SetActive(false);
}

// Moves the trailing bar a tenth of the way to the health bar per call, 100 towards 50 giving 95,
// so it takes repeated calls to catch up.
void ZombieController::DogHealthDamageFX() {
    if (TweenPreset* t = damageSliderFX.get()) t->DORestart();
    Slider* fx = dogHUDDamageFX.get();
    Slider* hud = dogHealthHUD.get();
    if (fx && hud) fx->SetValue(fx->GetValue() + (hud->GetValue() - fx->GetValue()) * 0.1f);
}

void ZombieController::Describe(Describer<ZombieController>& d) {
    d.Field("dirX", &ZombieController::dirX);
    d.Field("truck", &ZombieController::truck);
    d.Field("moveSpeed", &ZombieController::moveSpeed);
    d.Field("rb", &ZombieController::rb);
    d.Field("_renderer", &ZombieController::_renderer);
    d.Field("maxDogHP", &ZombieController::maxDogHP);
    d.Field("currentDogHealth", &ZombieController::currentDogHealth);
    d.Field("dogHealthHUD", &ZombieController::dogHealthHUD);
    d.Field("dogHUDDamageFX", &ZombieController::dogHUDDamageFX);
    d.Field("damageSliderFX", &ZombieController::damageSliderFX);
    d.Method("RespawnDog", &ZombieController::RespawnDog);
    d.Method("DogHealthDamageFX", &ZombieController::DogHealthDamageFX);
}

}  // namespace ts

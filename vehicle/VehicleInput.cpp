/*
 * Turns the jump and flip actions into calls on the vehicle, polled once per frame tick. Each call
 * goes through the level controller when that has a vehicle, otherwise straight to the controller
 * found under this entity. flipHeld_ remembers a flip started here, so hold mode and toggle mode
 * both know when one has to be ended.
 */
#include "vehicle/VehicleInput.h"

#include "data/Settings.h"
#include "level/GameManager.h"
#include "platform/prefs/PrefStore.h"
#include "platform/core/Actions.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "vehicle/VehicleController.h"

namespace ts {

// Looks the controller up again once the cached one is gone or inactive, as when another body
// variant is shown. May return null.
VehicleController* VehicleInput::Vehicle() {
    VehicleController* v = vehicle_.get();
    if (!v || !v->IsActiveAndEnabled()) {
        v = entity().GetComponentInChildren<VehicleController>();
        vehicle_ = v;
    }
    return v;
}

void VehicleInput::Jump() {
    GameManager* gm = GameManager::current;
    if (gm && gm->vehicleController) gm->VehicleJump();
    else if (VehicleController* v = Vehicle()) v->JumpByAnimator();
}

void VehicleInput::FlipDown() {
    GameManager* gm = GameManager::current;
    if (gm && gm->vehicleController) gm->VehicleFlip();
    else if (VehicleController* v = Vehicle()) v->Flip();
}

void VehicleInput::FlipUp() {
    GameManager* gm = GameManager::current;
    if (gm && gm->vehicleController) gm->VehicleStopFlip();
    else if (VehicleController* v = Vehicle()) v->StopFlip();
}

void VehicleInput::Update() {
    // While a panel holds the game nothing is pressed, but a release still ends a held flip.
    const bool running = world().time().timeScale > 0;
    // revision_ starts at ~0u to make the first tick read the saved setting; later ticks read it
    // only after the revision changes.
    if (revision_ != SettingsRevision::Current()) {
        revision_ = SettingsRevision::Current();
        toggle_ = Prefs::Get().GetBool(keys::FlipToggle, false);
    }
    if (running && Actions::Down("jump")) Jump();
    if (toggle_) {
        // One press starts the flip, the next ends it; letting go does nothing.
        if (running && Actions::Down("flip")) {
            if (flipHeld_) FlipUp();
            else FlipDown();
            flipHeld_ = !flipHeld_;
        }
        return;
    }
    if (running && Actions::Down("flip")) {
        FlipDown();
        flipHeld_ = true;
    }
    // Tests the control's state instead of a release event, so a flip left running by toggle mode
    // also ends here.
    if (flipHeld_ && !Actions::Held("flip")) {
        FlipUp();
        flipHeld_ = false;
    }
}

void VehicleInput::OnDisable() { flipHeld_ = false; }

}  // namespace ts

#pragma once
// Small helpers the level controller's own files share: the vehicle's process-wide health and
// fuel, and switches and labels for scene references that may be left empty.

#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "vehicle/VehicleController.h"

namespace ts::levelhelpers {

inline int Health() { return VehicleController::currentHealth(); }
inline void SetHealth(int hp) { VehicleController::setCurrentHealth(hp); }
inline float Fuel() { return VehicleController::currentFuelValue; }
inline void SetFuel(float f) { VehicleController::currentFuelValue = f; }
inline float Tank() { return VehicleController::fuelTank; }

inline void SetActive(const Ref<Entity>& e, bool on) {
    if (Entity* p = e.get()) p->SetActive(on);
}
inline bool ActiveSelf(const Ref<Entity>& e) {
    Entity* p = e.get();
    return p && p->activeSelf();
}
inline void ShowInt(const Ref<Text>& t, long long v) {
    if (Text* p = t.get()) p->SetNumber(v);
}

}  // namespace ts::levelhelpers

/*
 * Drives the runtime's trigger, sequence and scheduled-call features with small components that
 * count what happens to them. The counts are written under the shared "sandbox" object of the
 * report, each kind of component at its own key. RegisterCoreComponents puts the classes into the
 * Registry so that they can be found by name.
 */
#include "platform/core/Sandbox.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/Registration.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace ts {

void TriggerCounter::OnTriggerEnter(Collider& other) {
    ++enters;
    lastOther = other.entity().name();
}
void TriggerCounter::OnTriggerStay(Collider&) { ++stays; }
void TriggerCounter::OnTriggerExit(Collider&) { ++exits; }
void TriggerCounter::WriteReport(nlohmann::json& out) const {
    out["sandbox"]["trigger"] = {{"enters", enters}, {"stays", stays}, {"exits", exits}, {"lastOther", lastOther}};
}

void Blinker::Start() { StartSequence(Run()); }

Sequence Blinker::Run() {
    for (;;) {
        // Both waits suspend even for a period of 0, so this endless loop yields on each turn.
        if (realTime) co_await WaitReal(period);
        else co_await Wait(period);
        // Read afresh after the wait because the target may have been destroyed meanwhile; the
        // toggle counts either way.
        if (Entity* t = target.get()) t->SetActive(!t->activeSelf());
        ++toggles;
    }
}

void Blinker::WriteReport(nlohmann::json& out) const { out["sandbox"]["blinks"] = toggles; }

void DropSpawner::Start() { InvokeRepeating("Drop", firstDelay, rate); }

void DropSpawner::Drop() {
    if (drops >= maxDrops || crate.empty()) {
        CancelInvoke("Drop");
        return;
    }
    ++drops;
    // Drawn in its own statement so that it comes before the rotation's draw; C++ does not fix the
    // order in which arguments are evaluated.
    float x = world().random().Range(minX, maxX);
    Vec3 p = entity().position();
    world().Instantiate(crate.name, {p.x + x, p.y, 0}, world().random().Range(0.0f, 90.0f));
}

void DropSpawner::WriteReport(nlohmann::json& out) const { out["sandbox"]["drops"] = drops; }

void SandboxMonitor::WriteReport(nlohmann::json& out) const {
    std::vector<Entity*> found;
    world().FindAllWithTag(watchTag, found);
    nlohmann::json list = nlohmann::json::array();
    for (Entity* e : found) {
        Vec3 p = e->position();
        // Rounded to a millimetre: enough to tell two simulations apart.
        list.push_back({std::round(p.x * 1000) / 1000, std::round(p.y * 1000) / 1000});
    }
    out["sandbox"]["bodies"] = list;
}

void RegisterCoreComponents() {
    auto& r = Registry::Get();
    r.Add<TriggerCounter>("TriggerCounter");
    r.Add<Blinker>("Blinker");
    r.Add<DropSpawner>("DropSpawner");
    r.Add<SandboxMonitor>("SandboxMonitor");
}

}  // namespace ts

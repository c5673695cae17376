#pragma once
// Small components that exercise the runtime in the "Sandbox" scene (and its tests and benchmark):
// a trigger zone that counts, a timed sequence that blinks, a scheduled call that drops crates
// at seeded random places, and a monitor that reports it all.

#include <string>

#include "platform/core/ContentLoader.h"
#include "platform/core/Sequence.h"

namespace ts {

class TriggerCounter : public Component {
    TS_COMPONENT(TriggerCounter)
public:
    int enters = 0;
    int stays = 0;
    int exits = 0;
    std::string lastOther;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void WriteReport(nlohmann::json& out) const override;
    static void Describe(Describer<TriggerCounter>&) {}
};

class Blinker : public Component {
    TS_COMPONENT(Blinker)
public:
    Ref<Entity> target;
    float period = 0.5f;
    bool realTime = false;
    int toggles = 0;
    void Start() override;
    void WriteReport(nlohmann::json& out) const override;
    static void Describe(Describer<Blinker>& d) {
        d.Field("target", &Blinker::target);
        d.Field("period", &Blinker::period);
        d.Field("realTime", &Blinker::realTime);
    }

private:
    Sequence Run();
};

class DropSpawner : public Component {
    TS_COMPONENT(DropSpawner)
public:
    TemplateRef crate;
    float firstDelay = 1.0f;
    float rate = 1.0f;
    float minX = -4, maxX = 4;
    int maxDrops = 20;
    int drops = 0;
    void Start() override;
    void Drop();
    void WriteReport(nlohmann::json& out) const override;
    static void Describe(Describer<DropSpawner>& d) {
        d.Field("crate", &DropSpawner::crate);
        d.Field("firstDelay", &DropSpawner::firstDelay);
        d.Field("rate", &DropSpawner::rate);
        d.Field("minX", &DropSpawner::minX);
        d.Field("maxX", &DropSpawner::maxX);
        d.Field("maxDrops", &DropSpawner::maxDrops);
        d.Method("Drop", &DropSpawner::Drop);
    }
};

// Reports where every entity with the tag lies (rounded), so two runs can be compared.
class SandboxMonitor : public Component {
    TS_COMPONENT(SandboxMonitor)
public:
    std::string watchTag = "Crate";
    void WriteReport(nlohmann::json& out) const override;
    static void Describe(Describer<SandboxMonitor>& d) { d.Field("watchTag", &SandboxMonitor::watchTag); }
};

}  // namespace ts

#pragma once
// The spawner that builds the level while the vehicle drives. It runs a fixed distance ahead of
// the vehicle with a trigger zone; each time that zone leaves a collider tagged "Segment" (the
// end of the last placed piece of track) it copies the next segment onto the end of it, drawn
// from the easy, medium or hard set by how many checkpoints the run has passed. At a checkpoint
// it places the gas station instead. Everything placed becomes a child of LevelHolder.
//
// The level controller (GameManager) stops and resumes it through isStopSpawnSegment and lets it
// place a gas station by clearing isPreventSpawnGasStation in the window before a checkpoint.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "world/PooledCopy.h"

namespace ts {

class LevelSpawner : public Component {
    TS_COMPONENT(LevelSpawner)
public:
    // The seconds a placed segment blocks the next one, unless the zone leaves the far end of
    // the newest piece (then the next one is placed at once).
    static constexpr float kCooldownSeconds = 5;

    Ref<Entity> Target;  // the vehicle, found by the tag "Player" on the first tick
    Vec3 offset;         // own position minus the vehicle's at the first tick (x is used)
    Ref<Entity> LevelHolder;
    std::vector<TemplateRef> EasySegments;
    std::vector<TemplateRef> MediumSegments;
    std::vector<TemplateRef> HardSegment;
    bool isStopSpawnSegment = false;
    bool isCooldown = false;
    bool isSpawnGastation_cP1 = false;
    bool isSpawnGastation_cP2 = false;
    bool isSpawnGastation_cP3 = false;
    TemplateRef GasStation;
    bool isPreventSpawnGasStation = false;
    int cooldownTime = 5;  // nominal; the cooldown lasts kCooldownSeconds

    // The last piece placed (segment or gas station) and where the next one goes.
    Ref<Entity> lastPlaced;
    int segmentsPlaced = 0;
    int gasStationsPlaced = 0;

    void Start() override;
    void Update() override;
    void OnTriggerExit(Collider& other) override;
    void WriteReport(nlohmann::json& out) const override;

    // Segments are recycled: one that has done its time comes back here switched off, and the
    // next placement of its template reuses it instead of copying the template again. Three copies
    // of every segment are made when the spawner starts, so streaming allocates nothing. A copy
    // comes back as its template made it (coins, obstacles, everything its trip changed); one
    // that lost part of itself (a destroyed child) is replaced by a new copy.
    bool Recycle(Entity& segment, const std::string& templateName);
    size_t idleSegments() const { return idle_.size(); }

    // The segment set the run's checkpoint flags call for (no flag: easy; cP1, cP2: medium;
    // cP3: hard).
    const std::vector<TemplateRef>& CurrentSet() const;

    static void Describe(Describer<LevelSpawner>& d);

private:
    struct IdleSegment {
        Ref<Entity> entity;
        const std::string* templateName;
    };
    Sequence Cooldown();
    // Whether `other` is the last piece placed and the zone has left it by its far end.
    bool LeftTheNewestPiece(const Collider& other) const;
    Entity* Place(const TemplateRef& templ, Vec3 at);
    Entity* PlaceSegment(const TemplateRef& templ, Vec3 at);
    void Prefill();
    // A switched-off copy of a segment template, remembered in `slot` (or a new entry).
    Entity* MakeCopy(const std::string& templateName, Vec3 at, Entity* parent, PooledCopy* slot = nullptr);
    Ref<Entity> pool_;  // the switched-off parent of idle segments
    Ref<Entity> gasStationCopy_;  // made with the pool: a scene has one gas station at most (arriving reloads it)
    std::vector<IdleSegment> idle_;
    std::vector<PooledCopy> copies_;  // how each copy looked when made
    // Checkpoints that the run passed while gas stations were still held back (a run resumed
    // at a checkpoint, or a window jumped over): their gas station is never due.
    bool passedWithoutWindow_[3] = {false, false, false};
    // The last segments placed, oldest first from recentNext_, and where each went (for the report).
    static constexpr int kRecent = 8;
    const std::string* recentName_[kRecent] = {};
    float recentX_[kRecent] = {};
    int recentNext_ = 0;
    uint64_t nextTargetSearch_ = 0;
    bool offsetTaken_ = false;
};

}  // namespace ts

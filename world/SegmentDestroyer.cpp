/*
 * Counts the player-tagged colliders inside the segment's trigger zone and starts a countdown when
 * the last one leaves. Update runs that countdown, then offers the entity to the spawner given
 * through SetRecycler and destroys it when there is none or Recycle returns false. OnEnable clears
 * the count and the timer but keeps the recycler.
 */
#include "world/SegmentDestroyer.h"

#include "platform/core/ContentLoader.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "world/LevelSpawner.h"

namespace ts {

namespace {
bool IsPlayer(const Collider& c) {
    static const TagId player = TagNames::Intern("Player");
    return c.entity().CompareTag(player);
}
}  // namespace

void SegmentDestroyer::Describe(Describer<SegmentDestroyer>& d) {
    d.Field("isPlayerInSegment", &SegmentDestroyer::isPlayerInSegment);
    d.Field("timer", &SegmentDestroyer::timer);
    d.Field("TimeToDestroy", &SegmentDestroyer::TimeToDestroy);
    d.Field("isCounting", &SegmentDestroyer::isCounting);
}

void SegmentDestroyer::OnEnable() {
    // A recycled segment starts its new life as a fresh copy would.
    isPlayerInSegment = false;
    timer = 0;
    isCounting = false;
    playerCollidersInside_ = 0;
}

// Only the pointer to the name is kept, so the string must outlive its use in Update.
void SegmentDestroyer::SetRecycler(LevelSpawner* spawner, const std::string* templateName) {
    recycler_ = spawner;
    templateName_ = templateName;
}

void SegmentDestroyer::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    ++playerCollidersInside_;
    isPlayerInSegment = true;
    if (isCounting) {
        isCounting = false;
        timer = 0;
    }
}

// With two colliders inside, the first exit leaves 1 and the second reaches 0 and starts the
// countdown. An exit with no entry since OnEnable is ignored.
void SegmentDestroyer::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other) || !isPlayerInSegment) return;
    if (playerCollidersInside_ > 0) --playerCollidersInside_;
    if (playerCollidersInside_ == 0) isCounting = true;
}

void SegmentDestroyer::Update() {
    if (!isCounting) return;
    timer += world().time().deltaTime;
    if (timer > static_cast<float>(TimeToDestroy)) {
        // Cleared before the hand-over, so that later ticks do not ask for the same removal again.
        isCounting = false;
        LevelSpawner* spawner = recycler_.get();
        if (spawner && templateName_ && spawner->Recycle(entity(), *templateName_)) return;
        world().Destroy(&entity());
    }
}

}  // namespace ts

namespace ts {
bool SegmentDestroyer::recycled() const { return recycler_.get() != nullptr; }
}  // namespace ts

/*
 * Keeps scenery ahead of the vehicle by moving old pieces forward. BackgroundLoop lays a row of
 * terrain copies in Start, and its reposition step later moves the first segment behind the last.
 * It takes hierarchy order for left-to-right order, so a move has to change both the sibling index
 * and the position. BackgroundManager follows the vehicle's x and drops houses in three layers,
 * each on its own timer, reusing one left far behind before it makes another.
 */
#include "world/Backgrounds.h"

#include <string>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "vehicle/VehicleController.h"

namespace ts {

namespace {
// Width and centre x of an entity's first box collider (its terrain piece's extent).
bool Extent(Entity* e, float* width, float* centre) {
    // When this returns false, width and centre are left untouched, so a caller must check the
    // result before using them.
    if (!e) return false;
    auto* box = e->GetComponent<BoxCollider>();
    if (!box) return false;
    const Vec2 s = e->lossyScale();
    *width = box->size.x * std::fabs(s.x);
    *centre = e->TransformPoint(box->offset).x;
    return true;
}
}  // namespace

// ---- BackgroundLoop ---------------------------------------------------------------------

void BackgroundLoop::Describe(Describer<BackgroundLoop>& d) {
    d.Field("terrainSegments", &BackgroundLoop::terrainSegments);
    d.Field("dynamicTerrain", &BackgroundLoop::dynamicTerrain);
    d.Field("firstSegment", &BackgroundLoop::firstSegment);
    d.Field("SegmentCount", &BackgroundLoop::SegmentCount);
    d.Method("RepositionTerrainSegments", &BackgroundLoop::RepositionTerrainSegments);
}

void BackgroundLoop::Start() {
    mainCamera = GetComponent<Camera>();
    screenBounds = Vec2{1, 1};  // the screen's size in viewport coordinates
    lastScreenPosition = entity().position();
    collected_.reserve(8);
    if (terrainSegments.empty()) return;
    dynamicTerrainList.reserve(static_cast<size_t>(std::max(0, SegmentCount)));
    for (int i = 0; i < SegmentCount; ++i) {
        const TemplateRef& t = terrainSegments[static_cast<size_t>(world().random().Range(static_cast<int>(terrainSegments.size())))];
        // Each copy is placed against the one before it, and the first against firstSegment, so
        // the list must be filled in order.
        Entity* prev = i == 0 ? firstSegment.get() : dynamicTerrainList.back().get();
        Entity* copy = world().Instantiate(t.name, Vec3{}, 0, dynamicTerrain.get());
        float w = 0, c = 0;
        Vec3 p = copy->position();
        if (i == 0 && prev) p.y = prev->position().y;
        // A previous piece centred at 100 and 40 wide puts the copy at 140, which joins edge to
        // edge when both are equally wide and centred on their origins. Without a box on the
        // previous piece, the copy keeps the x it was made with.
        if (Extent(prev, &w, &c)) p.x = w + c;
        copy->SetPosition(p);
        copy->SetName(t.name + std::to_string(i));
        copy->SetActive(true);
        dynamicTerrainList.push_back(copy);
    }
}

void BackgroundLoop::RepositionTerrainSegments(Entity* obj) {
    if (!obj) return;
    const TagId segment = TagNames::Intern("Segment");
    collected_.clear();
    auto visit = [this, segment](auto& self, Entity* e) -> void {
        // An inactive entity hides its whole subtree from the walk.
        if (!e->activeInHierarchy()) return;
        if (triggerReposition) triggerReposition = false;
        // The size is tested before the push, so up to seven segments are collected.
        if (e->CompareTag(segment) && collected_.size() <= 6) collected_.push_back(e);
        for (Entity* ch : e->children()) self(self, ch);
    };
    visit(visit, obj);
    if (collected_.size() < 2) return;
    Entity* first = collected_.front();
    // Rounds down to the lower middle: index 1 of 4 segments, index 3 of 7.
    Entity* middle = collected_[(collected_.size() - 1) / 2];
    Entity* last = collected_.back();
    float mw = 0, mc = 0, lw = 0, lc = 0;
    if (!Extent(middle, &mw, &mc) || !Extent(last, &lw, &lc)) return;
    if (mc < entity().position().x + screenBounds.x) {
        // Becoming the last sibling makes the next walk find this piece at the end and the one
        // after it at the front.
        first->SetSiblingIndex(static_cast<int>(first->parent() ? first->parent()->children().size() : 0) - 1);
        Vec3 p = first->position();
        p.x = lw + lc;
        first->SetPosition(p);
        triggerReposition = true;
    }
}

// ---- BackgroundManager ------------------------------------------------------------------

void BackgroundManager::Describe(Describer<BackgroundManager>& d) {
    d.Field("MidHouse1", &BackgroundManager::MidHouse1);
    d.Field("MidHouse2", &BackgroundManager::MidHouse2);
    d.Field("MidHouse3", &BackgroundManager::MidHouse3);
    d.Field("TimeToSpawnNextHouse1", &BackgroundManager::TimeToSpawnNextHouse1);
    d.Field("TimeToSpawnNextHouse2", &BackgroundManager::TimeToSpawnNextHouse2);
    d.Field("TimeToSpawnNextHouse3", &BackgroundManager::TimeToSpawnNextHouse3);
    d.Field("recycleDistance", &BackgroundManager::recycleDistance);
}

void BackgroundManager::Start() {
    Target = world().FindWithTag("Player");
    if (Entity* t = Target.get()) {
        // The starting distance is kept, so the manager holds its place relative to the vehicle
        // instead of jumping onto it.
        offset = entity().position() - t->position();
        vehicleController = t->GetComponent<VehicleController>();
    }
    for (auto& h : houses_) h.reserve(8);
}

void BackgroundManager::Update() {
    Entity* t = Target.get();
    if (t) {
        Vec3 p = entity().position();
        p.x = t->position().x + offset.x;
        entity().SetPosition(p);
    }
    const float dt = world().time().deltaTime;
    float* timers[3] = {&Timer1, &Timer2, &Timer3};
    const float periods[3] = {TimeToSpawnNextHouse1, TimeToSpawnNextHouse2, TimeToSpawnNextHouse3};
    for (int layer = 0; layer < 3; ++layer) {
        *timers[layer] += dt;
        // At most one house per layer is dropped in a frame, and time beyond the period is
        // discarded by the reset.
        if (*timers[layer] >= periods[layer]) {
            *timers[layer] = 0;
            Drop(layer);
        }
    }
}

void BackgroundManager::Drop(int layer) {
    static constexpr float kY[3] = {-171, -98, -22.8f};
    static constexpr float kZ[3] = {198, 138, 43};
    const std::vector<TemplateRef>* sets[3] = {&MidHouse1, &MidHouse2, &MidHouse3};
    const std::vector<TemplateRef>& set = *sets[layer];
    if (set.empty()) return;
    const float x = entity().position().x;
    const Vec3 at{x, kY[layer], kZ[layer]};
    // One far enough behind goes up front again.
    for (Ref<Entity>& h : houses_[layer]) {
        Entity* e = h.get();
        // With x at 1000 and recycleDistance at 300, a house left of 700 is reused. It keeps its
        // look, as the random choice below is made for new houses only, and the list stops growing
        // once the oldest fall behind in time.
        if (e && e->position().x < x - recycleDistance) {
            e->SetPosition(at);
            e->SetRotation(entity().rotation());
            return;
        }
    }
    const TemplateRef& t = set[static_cast<size_t>(world().random().Range(static_cast<int>(set.size())))];
    houses_[layer].push_back(world().Instantiate(t.name, at, entity().rotation()));
    ++made_;
}

}  // namespace ts

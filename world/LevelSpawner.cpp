#include "world/LevelSpawner.h"

#include <nlohmann/json.hpp>

#include "level/GameManager.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "world/SegmentDestroyer.h"
#include "world/SegmentHandler.h"

namespace ts {

namespace {

TagId SegmentTag() {
    static const TagId id = TagNames::Intern("Segment");
    return id;
}

// Where a piece of track ends along x: the far edge of its "Segment" collider.
float EndOf(const Collider& c) {
    if (auto* box = dynamic_cast<const BoxCollider*>(&c))
        return c.entity().TransformPoint(box->offset + Vec2{box->size.x * 0.5f, 0}).x;
    return c.bounds().max.x;
}

}  // namespace

void LevelSpawner::Describe(Describer<LevelSpawner>& d) {
    d.Field("Target", &LevelSpawner::Target);
    d.Field("offset", &LevelSpawner::offset);
    d.Field("LevelHolder", &LevelSpawner::LevelHolder);
    d.Field("EasySegments", &LevelSpawner::EasySegments);
    d.Field("MediumSegments", &LevelSpawner::MediumSegments);
    d.Field("HardSegment", &LevelSpawner::HardSegment);
    d.Field("isStopSpawnSegment", &LevelSpawner::isStopSpawnSegment);
    d.Field("isCooldown", &LevelSpawner::isCooldown);
    d.Field("isSpawnGastation_cP1", &LevelSpawner::isSpawnGastation_cP1);
    d.Field("isSpawnGastation_cP2", &LevelSpawner::isSpawnGastation_cP2);
    d.Field("isSpawnGastation_cP3", &LevelSpawner::isSpawnGastation_cP3);
    d.Field("GasStation", &LevelSpawner::GasStation);
    d.Field("isPreventSpawnGasStation", &LevelSpawner::isPreventSpawnGasStation);
    d.Field("cooldownTime", &LevelSpawner::cooldownTime);
}

void LevelSpawner::Start() {
    Target = world().FindWithTag("Player");
    if (Target) {
        offset = entity().position() - Target->position();
        offsetTaken_ = true;
    }
    isStopSpawnSegment = false;
    isCooldown = false;
    isPreventSpawnGasStation = true;
    Prefill();
}

void LevelSpawner::Prefill() {
    if (!pool_) {
        Entity* pool = world().CreateEntity("SegmentPool");
        pool->SetActive(false);
        pool_ = pool;
    }
    idle_.reserve(64);
    copies_.reserve(64);
    const std::vector<TemplateRef>* sets[3] = {&EasySegments, &MediumSegments, &HardSegment};
    for (const auto* set : sets)
        for (const TemplateRef& t : *set) {
            if (t.empty()) continue;
            int have = 0;
            for (const IdleSegment& s : idle_) have += *s.templateName == t.name;
            // Three copies: at most three segments are out at once (the one driven on, the next,
            // and one counting down behind), and the draw may pick the same template each time.
            for (; have < 3; ++have) idle_.push_back({MakeCopy(t.name, entity().position(), pool_.get()), &t.name});
        }
    // The gas station too: built when it is due, its template would be read and parsed in the
    // middle of the drive.
    if (!GasStation.empty()) gasStationCopy_ = MakeCopy(GasStation.name, entity().position(), pool_.get());
    // The holder's list of children makes room for every copy at once (they pass through it
    // switched off), so placing a segment later never grows it.
    if (Entity* holder = LevelHolder.get()) {
        for (const IdleSegment& s : idle_) s.entity->SetParent(holder, false);
        if (Entity* g = gasStationCopy_.get()) g->SetParent(holder, false);
        for (const IdleSegment& s : idle_) s.entity->SetParent(pool_.get(), false);
        if (Entity* g = gasStationCopy_.get()) g->SetParent(pool_.get(), false);
    }
}

Entity* LevelSpawner::MakeCopy(const std::string& templateName, Vec3 at, Entity* parent, PooledCopy* slot) {
    Entity* e = world().Instantiate(templateName, at, 0, parent);
    e->SetActive(false);
    if (auto* h = e->GetComponent<SegmentHandler>()) h->ReserveSpawnPoints();
    if (!slot && copies_.size() < copies_.capacity()) slot = &copies_.emplace_back();
    if (slot) slot->Take(*e);
    return e;
}

bool LevelSpawner::Recycle(Entity& segment, const std::string& templateName) {
    Entity* pool = pool_.get();
    if (!pool || idle_.size() >= idle_.capacity()) return false;
    PooledCopy* copy = nullptr;
    for (PooledCopy& c : copies_)
        if (c.root() == &segment) copy = &c;
    if (!copy) return false;  // not one of ours: it goes the ordinary way
    segment.SetActive(false);
    segment.SetParent(pool, false);
    if (copy->Restore()) {
        idle_.push_back({&segment, &templateName});
        return true;
    }
    // Part of it is gone for good: a new copy takes its place in the pool.
    world().Destroy(&segment);
    idle_.push_back({MakeCopy(templateName, entity().position(), pool, copy), &templateName});
    return true;
}

Entity* LevelSpawner::PlaceSegment(const TemplateRef& templ, Vec3 at) {
    for (size_t i = 0; i < idle_.size(); ++i) {
        Entity* e = idle_[i].entity.get();
        if (!e || *idle_[i].templateName != templ.name) continue;
        idle_[i] = idle_.back();
        idle_.pop_back();
        e->SetParent(LevelHolder.get(), false);
        e->SetPosition(at);
        e->SetRotation(entity().rotation());
        if (auto* d = e->GetComponent<SegmentDestroyer>()) d->SetRecycler(this, &templ.name);
        e->SetActive(true);
        lastPlaced = e;
        return e;
    }
    // No idle copy of this one (more out at once than the pool holds): a new copy joins the pool.
    Entity* e = MakeCopy(templ.name, at, LevelHolder.get());
    e->SetRotation(entity().rotation());
    if (auto* d = e->GetComponent<SegmentDestroyer>()) d->SetRecycler(this, &templ.name);
    e->SetActive(true);
    lastPlaced = e;
    return e;
}

void LevelSpawner::Update() {
    // The vehicle found on the first tick may be a body the build loader switches off later;
    // then the active one is looked up again (now and then, not every frame).
    Entity* t = Target.get();
    if ((!t || !t->activeInHierarchy()) && world().time().frameCount >= nextTargetSearch_) {
        nextTargetSearch_ = world().time().frameCount + 30;
        if (Entity* found = world().FindWithTag("Player")) {
            Target = t = found;
            if (!offsetTaken_) offset = entity().position() - found->position();
            offsetTaken_ = true;
        }
    }
    if (t && t->activeInHierarchy()) {
        Vec3 p = entity().position();
        p.x = t->position().x + offset.x;
        entity().SetPosition(p);
    }
    // A checkpoint recognised while gas stations are still held back was never announced by its
    // window (the run resumed there, or jumped the window): it gets no gas station, now or later.
    if (GameManager* gm = GameManager::current; gm && isPreventSpawnGasStation) {
        const bool cp[3] = {gm->cP1, gm->cP2, gm->cP3};
        const bool placed[3] = {isSpawnGastation_cP1, isSpawnGastation_cP2, isSpawnGastation_cP3};
        for (int k = 0; k < 3; ++k)
            if (cp[k] && !placed[k]) passedWithoutWindow_[k] = true;
    }
}

const std::vector<TemplateRef>& LevelSpawner::CurrentSet() const {
    const GameManager* gm = GameManager::current;
    if (gm && gm->cP3) return HardSegment;
    if (gm && (gm->cP1 || gm->cP2)) return MediumSegments;
    return EasySegments;
}

void LevelSpawner::OnTriggerExit(Collider& other) {
    if (!other.entity().CompareTag(SegmentTag())) return;
    // The cooldown keeps a zone bouncing on a join from placing twice. Leaving the far end of the
    // newest piece is never such a bounce: nothing lies ahead of it, and the street would end
    // under the vehicle. A portal's jump or a fast flight crosses a piece within the cooldown.
    if (isCooldown && !LeftTheNewestPiece(other)) return;

    // The next piece joins the end of the one just left; the height is the spawner's own.
    Vec3 at = entity().position();
    if (!other.destroyed() && !other.entity().destroyed()) {
        float end = EndOf(other);
        if (at.x >= end) at.x = end;
    }

    if (GameManager* gm = GameManager::current) {
        const bool cp[3] = {gm->cP1, gm->cP2, gm->cP3};
        bool* placed[3] = {&isSpawnGastation_cP1, &isSpawnGastation_cP2, &isSpawnGastation_cP3};
        for (int k = 0; k < 3; ++k) {
            if (cp[k] && !*placed[k] && !isPreventSpawnGasStation && !passedWithoutWindow_[k]) {
                Place(GasStation, at);
                *placed[k] = true;
                ++gasStationsPlaced;
                break;
            }
        }
    }

    if (isStopSpawnSegment) return;

    const std::vector<TemplateRef>& set = CurrentSet();
    if (!set.empty()) {
        int i = world().random().Range(static_cast<int>(set.size()));
        const TemplateRef& chosen = set[static_cast<size_t>(i)];
        PlaceSegment(chosen, at);
        ++segmentsPlaced;
        recentName_[recentNext_] = &chosen.name;
        recentX_[recentNext_] = at.x;
        recentNext_ = (recentNext_ + 1) % kRecent;
    }
    StartSequence(Cooldown());
}

bool LevelSpawner::LeftTheNewestPiece(const Collider& other) const {
    if (&other.entity() != lastPlaced.get() || other.destroyed() || other.entity().destroyed()) return false;
    return entity().position().x >= EndOf(other);
}

Entity* LevelSpawner::Place(const TemplateRef& templ, Vec3 at) {
    if (Entity* g = gasStationCopy_.get(); g && &templ == &GasStation && !g->activeSelf()) {
        gasStationCopy_ = nullptr;  // handed out: a second one (there is none in a scene) is built
        g->SetParent(LevelHolder.get(), false);
        g->SetPosition(at);
        g->SetRotation(entity().rotation());
        g->SetActive(true);
        lastPlaced = g;
        return g;
    }
    Entity* e = world().Instantiate(templ.name, at, entity().rotation(), LevelHolder.get());
    lastPlaced = e;
    return e;
}

Sequence LevelSpawner::Cooldown() {
    isCooldown = true;
    co_await Wait(kCooldownSeconds);
    isCooldown = false;
}

void LevelSpawner::WriteReport(nlohmann::json& out) const {
    auto& r = out["world"]["spawner"];
    r["segmentsPlaced"] = segmentsPlaced;
    r["gasStationsPlaced"] = gasStationsPlaced;
    auto& recent = r["recentSegments"] = nlohmann::json::array();
    for (int k = 0; k < kRecent; ++k) {
        const int i = (recentNext_ + k) % kRecent;
        if (recentName_[i]) recent.push_back({{"name", *recentName_[i]}, {"x", recentX_[i]}});
    }
}

}  // namespace ts

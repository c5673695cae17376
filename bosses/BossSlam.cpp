#include "bosses/BossSlam.h"

#include <algorithm>
#include <cmath>

#include "level/GameManager.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/VehicleController.h"

namespace ts {

namespace {
LayerMask GroundMask() {
    static const LayerMask m = LayerMask::GetMask({"Ground"});
    return m;
}

// The street under `p`, looking down from a little above it. A ray that starts inside something
// (a wall, the underside of a platform) is cast again from nearer the street; inside that too,
// there is no street to run on: a wall.
bool StreetUnder(Vec2 p, float* y) {
    for (const float above : {2.0f, 0.4f}) {
        const RaycastHit hit = Physics::Raycast({p.x, p.y + above}, {0, -1}, GroundWave::kLookDown + above, GroundMask(),
                                                QueryTriggers::Ignore);
        if (!hit) return false;
        if (hit.distance <= 0) continue;
        *y = hit.point.y;
        return true;
    }
    return false;
}
}  // namespace

// ---- GroundWave -----------------------------------------------------------------------------

void GroundWave::Describe(Describer<GroundWave>& d) {
    d.Field("Damage", &GroundWave::Damage);
    d.Field("Knock", &GroundWave::Knock);
    d.Field("Art", &GroundWave::Art);
    d.Field("Burst", &GroundWave::Burst);
}

void GroundWave::OnEnable() {
    // Each outing as the template made it: its art shown, its burst hidden, waiting for Launch.
    ClearRetire();
    stopped_ = false;
    running_ = false;
    vx_ = 0;
    if (Entity* b = Burst.get()) b->SetActive(false);
    if (Entity* a = Art.get()) a->SetActive(true);
}

void GroundWave::Launch(float vx, float life) {
    vx_ = vx;
    running_ = false;
    Retire(*this, std::max(life, 0.05f));
}

void GroundWave::FixedUpdate() {
    RigidBody* body = GetComponent<RigidBody>();
    if (!body) return;
    if (stopped_) {
        body->SetVelocity({0, 0});
        return;
    }
    const float dt = Time::kFixedDelta;
    const Vec2 p = entity().position().xy();
    float street;
    if (!StreetUnder({p.x + vx_ * dt, p.y}, &street)) {  // over a pit, or at a wall: it ends there
        Stop();
        return;
    }
    // A rise steeper than a gentle slope breaks it (a ramp, a raised block): it runs on the street,
    // it does not climb after a tank up there.
    if (street - p.y > kClimb * dt * std::max(std::fabs(vx_), 1.0f)) {
        Stop();
        return;
    }
    const float drop = p.y - street;
    if (drop > kFall * dt) {  // still coming down onto the street
        running_ = false;
        body->SetVelocity({vx_, -kFall});
        return;
    }
    running_ = true;
    // Along the street, keeping to its height over bumps and ramps.
    body->SetVelocity({vx_, (street - p.y) / dt});
}

void GroundWave::OnTriggerStay(Collider& other) { OnTriggerEnter(other); }

void GroundWave::OnTriggerEnter(Collider& other) {
    // A dropped mine arms as it lands: on its way down it passes whatever it meets.
    if (stopped_ || !running_ || other.isTrigger) return;
    static const TagId shield = TagNames::Intern("Shield");
    if (other.entity().CompareTag(shield)) {
        Stop();
        return;
    }
    RigidBody* rb = other.attachedRigidbody();
    VehicleController* v = rb ? rb->entity().GetComponent<VehicleController>() : nullptr;
    if (!v) return;
    // Whatever hit the tank a moment before, the wave still counts: the boss's other attacks
    // (a shell, a rocket just before it) do not shelter a tank from its slam.
    v->TakeDamageFrom(Damage, &entity(), false, true);
    // Thrown back along the wave's way (off the boss's blade, when it was held there); a tank the
    // hit cannot hurt (speed mode, the shield) rides it out.
    if (Knock != 0 && v->rb && !v->isEnterInstantMode && !v->isShield) {
        const Vec2 vel = v->rb->velocity();
        v->rb->SetVelocity({vx_ < 0 ? std::min(vel.x, -Knock) : std::max(vel.x, Knock), vel.y});
    }
    Stop();
}

void GroundWave::Stop() {
    if (stopped_) return;
    stopped_ = true;
    running_ = false;
    if (Entity* b = Burst.get()) b->SetActive(true);
    if (Entity* a = Art.get()) a->SetActive(false);
    Retire(*this, kStopLinger);
}

// ---- BossSlam -------------------------------------------------------------------------------

void BossSlam::Describe(Describer<BossSlam>& d) {
    d.Field("Wave", &BossSlam::Wave);
    d.Field("Origin", &BossSlam::Origin);
    d.Field("Rear", &BossSlam::Rear);
    d.Field("MaxDrop", &BossSlam::MaxDrop);
    d.Field("Drop", &BossSlam::Drop);
    d.Field("Cue", &BossSlam::Cue);
    d.Field("SlamEffect", &BossSlam::SlamEffect);
    d.Field("WarnSound", &BossSlam::WarnSound);
    d.Field("SlamSound", &BossSlam::SlamSound);
    d.Field("Every", &BossSlam::Every);
    d.Field("Delay", &BossSlam::Delay);
    d.Field("WindUp", &BossSlam::WindUp);
    d.Field("Speed", &BossSlam::Speed);
    d.Field("Range", &BossSlam::Range);
    d.Field("Damage", &BossSlam::Damage);
    d.Field("Knock", &BossSlam::Knock);
    d.Field("CueFrom", &BossSlam::CueFrom);
    d.Field("CueTo", &BossSlam::CueTo);
    d.Field("poolSize", &BossSlam::poolSize);
    d.Method("Slam", &BossSlam::Slam);
}

// The waves are made with the level, as a boss cannon's shells are: the boss waits switched off
// until the tank reaches it.
void BossSlam::OnBuilt() { pool_.Fill(world(), Wave, poolSize, Origin ? Origin.get() : &entity()); }

void BossSlam::Start() {
    pool_.Fill(world(), Wave, poolSize, Origin ? Origin.get() : &entity());
    timer_ = -Delay;
    warned_ = false;
    if (Entity* c = Cue.get()) c->SetActive(false);
}

void BossSlam::OnDisable() {
    if (Entity* c = Cue.get()) c->SetActive(false);
}

int BossSlam::Side() const {
    // Which half of the boss the tank is at: behind its middle, the front; past it, the rear.
    const Entity* o = Origin ? Origin.get() : &entity();
    float middle = o->position().x;
    if (const Entity* r = Rear.get()) middle = 0.5f * (middle + r->position().x);
    if (const GameManager* gm = GameManager::current)
        if (const VehicleController* v = gm->vehicleController.get()) return v->entity().position().x < middle ? -1 : 1;
    return -1;
}

const Entity* BossSlam::From() const {
    const Entity* o = Origin ? Origin.get() : &entity();
    if (Rear && Side() > 0) return Rear.get();
    return o;
}

Vec2 BossSlam::ImpactPoint() const {
    Vec2 p = From()->position().xy();
    float y;
    if (StreetUnder(p, &y)) p.y = y;
    return p;
}

bool BossSlam::CanSlam() const {
    const Vec2 p = From()->position().xy();
    float y;
    return StreetUnder(p, &y) && p.y - y <= MaxDrop;
}

float BossSlam::SlamSeenIn() const {
    const Entity* c = Cue.get();
    if (!c || !c->activeInHierarchy() || WindUp <= 0 || CueFrom == CueTo) return -1;
    // The ring closes from CueFrom to CueTo times its size over the wind-up; at CueTo it lands.
    const float s = c->localScale().x;
    const float left = (s - CueTo) / (CueFrom - CueTo);
    return std::clamp(left, 0.0f, 1.0f) * WindUp;
}

void BossSlam::ShowCue(float left) {
    Entity* c = Cue.get();
    if (!c) return;
    const bool on = left >= 0;
    if (c->activeSelf() != on) c->SetActive(on);
    if (!on) return;
    const float k = WindUp > 0 ? std::clamp(left / WindUp, 0.0f, 1.0f) : 0.0f;
    const float s = CueTo + (CueFrom - CueTo) * k;
    c->SetLocalScale({s, s});
    // On the street under the origin, wherever the boss is.
    const Vec2 at = ImpactPoint();
    c->SetPosition(Vec3{at.x, at.y, c->position().z});
}

void BossSlam::Update() {
    const float dt = world().time().deltaTime;
    const GameManager* gm = GameManager::current;
    if (gm && !gm->FightOn()) {  // the entrance, a pause in the fight, or its end
        ShowCue(-1);
        warned_ = false;
        return;
    }
    timer_ += dt;
    const float left = Every - timer_;
    if (left > WindUp) {
        ShowCue(-1);
        return;
    }
    // The wind-up begins only with the boss over the street; until then it waits at its start.
    if (!warned_ && !CanSlam()) {
        timer_ = Every - WindUp;
        ShowCue(-1);
        return;
    }
    if (!warned_) {
        warned_ = true;
        if (AudioSource* a = WarnSound.get()) a->Play();
    }
    if (left > 0) {
        ShowCue(left);
        return;
    }
    ShowCue(-1);
    warned_ = false;
    timer_ = 0;
    Slam();
}

void BossSlam::Slam() {
    ++slams_;
    if (ParticleEffect* fx = SlamEffect.get()) fx->Play();
    if (AudioSource* a = SlamSound.get()) a->Play();
    const Vec2 at = ImpactPoint();
    // Towards the tank (back along the street when there is none).
    const float dir = static_cast<float>(Side());
    const Entity* o = From();
    // A wave starts on the street; a dropped one (the Hornet's mine) falls from the origin onto it.
    Entity* w = pool_.Fire(Vec3{at.x, Drop ? std::max(at.y, o->position().y) : at.y, 0}, 0);
    if (!w) return;
    if (dir > 0) w->SetLocalScale({-std::fabs(w->localScale().x), w->localScale().y});
    else w->SetLocalScale({std::fabs(w->localScale().x), w->localScale().y});
    if (GroundWave* g = w->GetComponent<GroundWave>()) {
        const float speed = std::max(Speed, 1.0f);
        g->SetHit(Damage > 0 ? Damage : g->Damage, Knock >= 0 ? Knock : g->Knock);
        g->Launch(dir * speed, Range / speed);
    }
}

}  // namespace ts

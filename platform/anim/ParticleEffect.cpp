/*
 * Simulates and draws particles kept in a pool whose first count_ slots are the live ones. Play
 * restarts the run's clock; LateUpdate advances it, turns the steady rate and the bursts into Emit
 * calls, then ages, moves and colours the live particles, and Draw makes a quad of each. Stop only
 * ends emission and lets live particles finish, while Clear and disabling drop them at once. When
 * the world's frames are not drawn, the clock and bursts keep running but no particles are kept.
 */
#include "platform/anim/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace ts {

void ParticleBurst::Describe(StructDescriber<ParticleBurst>& d) {
    d.Field("time", &ParticleBurst::time);
    d.Field("count", &ParticleBurst::count);
    d.Field("cycles", &ParticleBurst::cycles);
    d.Field("interval", &ParticleBurst::interval);
}

namespace {
constexpr int kMaxCapacity = 10000;
constexpr float kGravity = 9.81f;

// Turns counterclockwise: (1, 0) by 90 degrees becomes (0, 1).
Vec2 Rotate(Vec2 v, float deg) {
    float r = deg * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

// The size given to pool_ here is the limit Spawn checks. Play may call this again, so seeded_
// keeps the random sequence from starting over. A seed of 0 means one drawn from the global
// generator.
void ParticleEffect::OnCreate() {
    pool_.assign(static_cast<size_t>(std::clamp(maxParticles, 0, kMaxCapacity)), Particle{});
    burstCyclesDone_.assign(bursts.size(), 0);
    if (!seeded_) {
        rng_.Seed(seed != 0 ? static_cast<uint64_t>(seed) : Random::Global().NextU32());
        seeded_ = true;
    }
}

// Room for the particles when built: an effect shown first mid-run (a cutscene's, a hit's) allocates nothing.
void ParticleEffect::OnBuilt() { Reserve(); }

// Sets memory aside without changing any size, so pool_ still counts as empty until OnCreate fills
// it.
void ParticleEffect::Reserve() {
    pool_.reserve(static_cast<size_t>(std::clamp(maxParticles, 0, kMaxCapacity)));
    burstCyclesDone_.reserve(bursts.size());
}

void ParticleEffect::OnEnable() {
    Drawables::Add(this);
    if (playOnAwake) Play();
}

void ParticleEffect::OnDisable() {
    Drawables::Remove(this);
    // Must be cleared, or Play would return early when the effect is enabled again.
    emitting_ = false;
    count_ = 0;
}

void ParticleEffect::OnDestroy() { Drawables::Remove(this); }

float ParticleEffect::depth() const { return entity().position().z; }

void ParticleEffect::Draw(SpriteBatch& batch) {
    const BlendMode blend = additive ? BlendMode::Additive : BlendMode::Alpha;
    // World-space particles ignore the entity's scale and rotation here; Spawn has already applied
    // them to their starting offset and direction, though not to their size.
    const Vec2 sc = worldSpace ? Vec2{1, 1} : entity().lossyScale();
    const float rot = worldSpace ? 0.0f : entity().rotation();
    for (int i = 0; i < count_; ++i) {
        const Particle& p = pool_[static_cast<size_t>(i)];
        batch.Quad(sprite, WorldPosition(p), Vec2{p.size * sc.x, p.size * sc.y}, p.rotation + rot, p.color, blend);
    }
}

// Does nothing while already emitting. Particles left from an earlier run stay alive beside the
// new ones.
void ParticleEffect::Play() {
    if (emitting_) return;
    // Covers a Play that arrives before OnCreate, when the pool has no slots yet.
    if (pool_.empty() && maxParticles > 0) OnCreate();
    emitting_ = true;
    time_ = 0;
    emitCarry_ = 0;
    std::fill(burstCyclesDone_.begin(), burstCyclesDone_.end(), 0);
}

void ParticleEffect::Stop() { emitting_ = false; }

void ParticleEffect::Clear() { count_ = 0; }

void ParticleEffect::Emit(int n) {
    if (!world().framesDrawn()) return;  // nobody would see them
    for (int i = 0; i < n; ++i) Spawn();
}

Vec2 ParticleEffect::WorldPosition(const Particle& p) const {
    return worldSpace ? p.position : entity().TransformPoint(p.position);
}

void ParticleEffect::Spawn() {
    if (count_ >= static_cast<int>(pool_.size())) return;  // the pool is full: dropped
    Particle& p = pool_[static_cast<size_t>(count_++)];
    const float axis = shapeRotation;
    Vec2 offset, dir;
    // Any shape other than circle and point is treated as a cone.
    if (shape == "circle") {
        // arc is centred on the axis: an arc of 90 around 0 covers -45 to 45 degrees. The square
        // root spreads particles evenly over the area, since a random 0.25 lands at half the
        // radius; without it they would crowd the centre.
        float a = (axis + rng_.Range(-0.5f, 0.5f) * arc) * kDeg2Rad;
        dir = {std::cos(a), std::sin(a)};
        offset = dir * (radius * std::sqrt(rng_.Value()));
    } else if (shape == "point") {
        float a = rng_.Range(0.0f, 360.0f) * kDeg2Rad;
        dir = {std::cos(a), std::sin(a)};
    } else {  // cone: from a base `radius` wide across the axis, spread by `angle`
        // angle is the spread to each side, so 25 opens a cone 50 degrees wide. The base also
        // reaches `radius` to each side of the axis.
        float a = (axis + rng_.Range(-angle, angle)) * kDeg2Rad;
        dir = {std::cos(a), std::sin(a)};
        float across = rng_.Range(-radius, radius);
        float ax = axis * kDeg2Rad;
        offset = Vec2{-std::sin(ax), std::cos(ax)} * across;
    }
    const Entity& e = entity();
    // A world-space particle fixes its place now and stays behind when the entity moves; a local
    // one is transformed at each draw and follows it.
    if (worldSpace) {
        const float rot = e.rotation();
        const Vec2 sc = e.lossyScale();
        p.position = e.position().xy() + Rotate({offset.x * sc.x, offset.y * sc.y}, rot);
        dir = Rotate(dir, rot);
    } else {
        p.position = offset;
    }
    p.velocity = dir * rng_.Range(startSpeed.x, startSpeed.y);
    p.age = 0;
    // The minimum keeps age / lifetime from dividing by zero.
    p.lifetime = std::max(1e-3f, rng_.Range(startLifetime.x, startLifetime.y));
    p.startSize = rng_.Range(startSize.x, startSize.y);
    p.size = p.startSize * sizeOverLifetime.x;
    p.rotation = rng_.Range(startRotation.x, startRotation.y);
    p.rotationSpeed = rng_.Range(rotationSpeed.x, rotationSpeed.y);
    // A negative red in startColor2 means no second colour; otherwise each particle takes a random
    // blend of the two.
    if (startColor2.r < 0) {
        p.startColor = startColor;
    } else {
        p.startColor = Color::Lerp(startColor, startColor2, rng_.Value());
    }
    p.color = colorOverLifetime.empty() ? p.startColor : Mul(p.startColor, colorOverLifetime.front());
}

void ParticleEffect::LateUpdate() {
    const Time& tm = world().time();
    const float dt = realTime ? tm.unscaledDeltaTime : tm.deltaTime;
    if (dt <= 0) return;
    if (emitting_) {
        time_ += dt;
        const float t = static_cast<float>(time_ - startDelay);
        if (t >= 0) {
            // On the tick when the delay ends, only the part after it emits: with dt 0.1 and t
            // 0.03, the span is 0.03.
            const float span = std::min(dt, t);
            // The fraction is carried over so that low rates still emit: rate 25 over 0.05 gives
            // 1.25, so one particle now and 0.25 kept.
            emitCarry_ += rateOverTime * span;
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
            for (size_t b = 0; b < bursts.size(); ++b) {
                const ParticleBurst& bu = bursts[b];
                // A burst at 0.5 with interval 0.2 and 3 cycles fires at 0.5, 0.7 and 0.9. The
                // loop catches up on several cycles in one long tick, and it runs before the
                // duration check so that bursts due at the very end still fire.
                while (burstCyclesDone_[b] < bu.cycles &&
                       t + 1e-6f >= bu.time + bu.interval * static_cast<float>(burstCyclesDone_[b])) {
                    ++burstCyclesDone_[b];
                    Emit(bu.count);
                }
            }
            if (t + 1e-5f >= duration) {
                if (looping && duration > 0) {
                    const float over = std::max(0.0f, t - duration);
                    // Keeps the overshoot and does not repeat the delay: with duration 2 and t =
                    // 2.03, the next run starts at 0.03.
                    time_ = startDelay + std::fmod(over, duration);
                    std::fill(burstCyclesDone_.begin(), burstCyclesDone_.end(), 0);
                } else {
                    emitting_ = false;
                }
            }
        }
    }
    if (!world().framesDrawn()) {
        count_ = 0;
        return;
    }
    // Simulate, removing the dead by moving the last live one into their place.
    const float g = gravity * kGravity;
    // Held at 0 so that strong drag or a long tick stops a particle instead of reversing it.
    const float dragK = std::max(0.0f, 1 - drag * dt);
    const int keys = static_cast<int>(colorOverLifetime.size());
    for (int i = 0; i < count_;) {
        Particle& p = pool_[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age + 1e-5f >= p.lifetime) {
            // i does not advance, because the particle moved into this slot still needs its own
            // step this tick.
            p = pool_[static_cast<size_t>(--count_)];
            continue;
        }
        p.velocity.y -= g * dt;
        p.velocity *= dragK;
        p.position += p.velocity * dt;
        p.rotation += p.rotationSpeed * dt;
        const float f = p.age / p.lifetime;
        p.size = p.startSize * (sizeOverLifetime.x + (sizeOverLifetime.y - sizeOverLifetime.x) * f);
        if (keys == 1) {
            p.color = Mul(p.startColor, colorOverLifetime[0]);
        } else if (keys > 1) {
            // Keys are spread evenly over the lifetime: with 3 keys and f = 0.75, x is 1.5, so the
            // colour is halfway between keys 1 and 2. Limiting k to keys - 2 keeps k + 1 inside
            // the list.
            float x = f * static_cast<float>(keys - 1);
            int k = std::min(static_cast<int>(x), keys - 2);
            p.color = Mul(p.startColor, Color::Lerp(colorOverLifetime[static_cast<size_t>(k)],
                                                    colorOverLifetime[static_cast<size_t>(k + 1)], x - static_cast<float>(k)));
        }
        ++i;
    }
}

void ParticleEffect::Describe(Describer<ParticleEffect>& d) {
    d.Field("duration", &ParticleEffect::duration);
    d.Field("looping", &ParticleEffect::looping);
    d.Field("playOnAwake", &ParticleEffect::playOnAwake);
    d.Field("startDelay", &ParticleEffect::startDelay);
    d.Field("maxParticles", &ParticleEffect::maxParticles);
    d.Field("rateOverTime", &ParticleEffect::rateOverTime);
    d.Field("bursts", &ParticleEffect::bursts);
    d.Field("startLifetime", &ParticleEffect::startLifetime);
    d.Field("startSpeed", &ParticleEffect::startSpeed);
    d.Field("startSize", &ParticleEffect::startSize);
    d.Field("startRotation", &ParticleEffect::startRotation);
    d.Field("rotationSpeed", &ParticleEffect::rotationSpeed);
    d.Field("startColor", &ParticleEffect::startColor);
    d.Field("startColor2", &ParticleEffect::startColor2);
    d.Field("gravity", &ParticleEffect::gravity);
    d.Field("drag", &ParticleEffect::drag);
    d.Field("shape", &ParticleEffect::shape);
    d.Field("angle", &ParticleEffect::angle);
    d.Field("radius", &ParticleEffect::radius);
    d.Field("arc", &ParticleEffect::arc);
    d.Field("shapeRotation", &ParticleEffect::shapeRotation);
    d.Field("worldSpace", &ParticleEffect::worldSpace);
    d.Field("sizeOverLifetime", &ParticleEffect::sizeOverLifetime);
    d.Field("colorOverLifetime", &ParticleEffect::colorOverLifetime);
    d.Field("realTime", &ParticleEffect::realTime);
    d.Field("seed", &ParticleEffect::seed);
    d.Field("sprite", &ParticleEffect::sprite);
    d.Field("sortingLayer", &ParticleEffect::sortingLayer);
    d.Field("orderInLayer", &ParticleEffect::orderInLayer);
    d.Field("additive", &ParticleEffect::additive);
    // Registered methods can be called by name, for example Play from an Animator clip event on
    // the same entity.
    d.Method("Play", &ParticleEffect::Play);
    d.Method("Stop", &ParticleEffect::Stop);
    d.Method("Clear", &ParticleEffect::Clear);
    d.Method("Emit", &ParticleEffect::Emit);
}

}  // namespace ts

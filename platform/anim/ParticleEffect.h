#pragma once
// A particle effect: emits pooled sprite particles from a cone, a circle or a point.
//
//   { "type": "ParticleEffect", "maxParticles": 64, "duration": 1, "looping": false,
//     "rateOverTime": 0, "bursts": [ { "time": 0, "count": 24 } ],
//     "startLifetime": [0.4, 0.8], "startSpeed": [2, 5], "startSize": [0.1, 0.25],
//     "startColor": "#ffd040", "startColor2": "#ff6020", "gravity": 1,
//     "shape": "cone", "angle": 25, "radius": 0.2, "shapeRotation": 90,
//     "colorOverLifetime": ["#ffffffff", "#ffffff00"], "sprite": "fx/spark",
//     "sortingLayer": "Effects", "orderInLayer": 5 }
//
// Play() while it emits does nothing. Disabling it stops and clears it; enabling it plays when
// playOnAwake. Fields: duration, looping, playOnAwake, startDelay, maxParticles (the pool, allocated once:
// emission beyond it is dropped), rateOverTime (per second), bursts (time, count, cycles,
// interval), startLifetime / startSpeed / startSize / startRotation / rotationSpeed ([min, max]
// ranges), startColor and startColor2 (each particle takes a random mix of the two), gravity
// (multiplies 9.81 downwards), drag, shape (cone | circle | point), angle (cone half angle),
// radius, arc (circle, degrees), shapeRotation (degrees of the emission axis from local +x;
// 90 = up), worldSpace (particles stay where emitted; false: they follow the entity),
// sizeOverLifetime ([start, end] factors), colorOverLifetime (evenly spaced colours multiplied
// into the start colour), realTime, seed (0: drawn from the game's Random), sprite,
// sortingLayer, orderInLayer, additive.
//
// isPlaying is true while it emits (from Play until Stop, or until the end of a non-looping
// duration); IsAlive also counts particles still flying after that. Particles only show on
// screen: in a world whose frames are not drawn (World::framesDrawn) none are emitted or flown,
// while the effect keeps its own time (isPlaying, bursts, loops) as if they were.

#include <span>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Random.h"
#include "platform/render/Drawable.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"

namespace ts {

struct ParticleBurst {
    static constexpr const char* kStructName = "ParticleBurst";
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
    static void Describe(StructDescriber<ParticleBurst>& d);
};

// One live particle, as the renderer draws it: a sprite at `position` (world space, or the
// entity's space when not worldSpace: use WorldPosition), `size` world units across, turned by
// `rotation` degrees and tinted by `color`.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    float size = 1;
    float rotation = 0;
    float rotationSpeed = 0;
    Color startColor;
    Color color;
};

class ParticleEffect : public Component, public Drawable {
    TS_COMPONENT(ParticleEffect)
public:
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;
    int maxParticles = 100;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    Vec2 startLifetime{1, 1};
    Vec2 startSpeed{5, 5};
    Vec2 startSize{0.2f, 0.2f};
    Vec2 startRotation{0, 0};
    Vec2 rotationSpeed{0, 0};
    Color startColor;
    Color startColor2{-1, -1, -1, -1};  // not authored: every particle takes startColor
    float gravity = 0;
    float drag = 0;
    std::string shape = "cone";
    float angle = 25;
    float radius = 0.5f;
    float arc = 360;
    float shapeRotation = 90;
    bool worldSpace = true;
    Vec2 sizeOverLifetime{1, 1};
    std::vector<Color> colorOverLifetime;
    bool realTime = false;
    int seed = 0;
    SpriteRef sprite;          // empty: solid squares
    SortingLayer sortingLayer;
    int orderInLayer = 0;
    bool additive = false;     // blend additively (sparks, flashes)

    void Play();   // restarts the duration, keeps live particles
    void Stop();   // stops emitting; live particles fly out their lifetime
    void Clear();  // removes every live particle
    void Emit(int count);
    bool isPlaying() const { return emitting_; }
    bool IsAlive() const { return emitting_ || count_ > 0; }
    int particleCount() const { return count_; }
    int capacity() const { return static_cast<int>(pool_.size()); }
    std::span<const Particle> particles() const { return {pool_.data(), static_cast<size_t>(count_)}; }
    // The world position of a particle (applies the entity's transform when not worldSpace).
    Vec2 WorldPosition(const Particle& p) const;

    void OnBuilt() override;
    void OnCreate() override;
    // Makes room for its particles now rather than on its first activation (a pooled copy that
    // should not allocate on its first outing).
    void Reserve();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    static void Describe(Describer<ParticleEffect>& d);

    // Drawing: every live particle as a sprite quad, sorted as one item.
    int sortingLayerIndex() const override { return sortingLayer.rank(); }
    int sortingOrder() const override { return orderInLayer; }
    float depth() const override;
    Entity* drawableEntity() const override { return &entity(); }
    void Draw(SpriteBatch& batch) override;

private:
    void Spawn();
    std::vector<Particle> pool_;
    std::vector<int> burstCyclesDone_;
    int count_ = 0;
    bool emitting_ = false;
    double time_ = 0;        // since Play, delay included
    float emitCarry_ = 0;    // fractional particles owed by the rate
    Random rng_;
    bool seeded_ = false;
};

}  // namespace ts

// Particle effects: play, stop and isPlaying; the fixed pool; rate and bursts; motion under
// gravity; colour and size over life; seeded randomness; activation.

#include "platform/anim/ParticleEffect.h"
#include "tests/anim/AnimFixture.h"

namespace ts::test {
namespace {

// The tests build an effect from JSON fields, play it for a known number of ticks, 300 to the
// second, and look at the particles in its pool. Fx switches playOnAwake off, so nothing is
// emitted before a test calls Play, and fixes the seed so that runs repeat. Most cases give a
// range with equal ends, such as a lifetime of [0.5, 0.5], to take chance out of the value they
// check. The last test builds its entity directly, because it needs the effect to start by itself.
class ParticleTest : public AnimTest {
protected:
    ParticleEffect* Fx(const std::string& fields, Vec2 at = {2, 3}, float rotation = 0) {
        // The fields come last in the component and need at least one entry without a trailing
        // comma. A field given there again replaces the one set here, which is how the seed test
        // gets its seed of 8.
        Entity* e = Build(R"({"name": "FX", "position": [)" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                          R"(], "rotation": )" + std::to_string(rotation) +
                          R"(, "components": [{"type": "ParticleEffect", "playOnAwake": false, "seed": 7, )" + fields +
                          "}]}");
        return e->GetComponent<ParticleEffect>();
    }
};

TEST_F(ParticleTest, BurstFillsTheFixedPoolAndTheEffectStopsAfterItsDuration) {
    ParticleEffect* fx = Fx(R"("maxParticles": 16, "duration": 1, "looping": false, "rateOverTime": 0,
        "bursts": [{"time": 0, "count": 100}], "startLifetime": [0.5, 0.5], "startSpeed": [0, 0])");
    EXPECT_EQ(fx->capacity(), 16);
    EXPECT_FALSE(fx->isPlaying());
    // The address of the pool, taken before the first Play. It must be the same after the second
    // one, which shows that playing again did not move the storage.
    const Particle* storage = fx->particles().data();
    fx->Play();
    EXPECT_TRUE(fx->isPlaying());
    Ticks(1);
    EXPECT_EQ(fx->particleCount(), 16) << "emission beyond the pool is dropped";
    // The lifetime of 0.5 s is 150 ticks: all 16 live at tick 149 and none at tick 150. The
    // duration of 1 s runs on to tick 300.
    Ticks(148);
    EXPECT_EQ(fx->particleCount(), 16);
    Ticks(1);
    EXPECT_EQ(fx->particleCount(), 0) << "their lifetime is over";
    EXPECT_TRUE(fx->isPlaying()) << "still within its duration";
    EXPECT_TRUE(fx->IsAlive());
    Ticks(150);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FALSE(fx->IsAlive());
    // Played again: the same burst, in the same storage.
    fx->Play();
    Ticks(1);
    EXPECT_EQ(fx->particleCount(), 16);
    EXPECT_EQ(fx->particles().data(), storage);
    EXPECT_EQ(fx->capacity(), 16);
}

TEST_F(ParticleTest, RateEmitsPerSecondAndStopLetsLiveParticlesFlyOn) {
    ParticleEffect* fx = Fx(R"("maxParticles": 500, "duration": 1, "looping": true, "rateOverTime": 50,
        "bursts": [{"time": 0.5, "count": 3, "cycles": 2, "interval": 0.1}], "startLifetime": [10, 10])");
    fx->Play();
    Ticks(300);
    // A loop of 1 s gives 50 particles by rate and 6 by burst, 3 at 0.5 s and 3 at 0.6 s. The pool
    // of 500 and the 10 s lifetime make sure that none is dropped or dies while the test counts.
    EXPECT_NEAR(fx->particleCount(), 50 + 6, 1);
    Ticks(600);  // two more loops: the bursts come back with each
    EXPECT_NEAR(fx->particleCount(), 150 + 18, 1);
    EXPECT_TRUE(fx->isPlaying()) << "looping";
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying());
    const int n = fx->particleCount();
    Ticks(300);
    EXPECT_EQ(fx->particleCount(), n) << "no new ones; the live ones live out their 10 s";
    EXPECT_TRUE(fx->IsAlive());
    // Stop only ends the emission; Clear is what removes the live particles.
    fx->Clear();
    EXPECT_FALSE(fx->IsAlive());
}

TEST_F(ParticleTest, ParticlesLeaveAlongTheTurnedConeFallUnderGravityAndFadeOverLife) {
    ParticleEffect* fx = Fx(R"("maxParticles": 4, "looping": false, "rateOverTime": 0, "bursts": [{"count": 1}],
        "startLifetime": [2, 2], "startSpeed": [5, 5], "angle": 0, "radius": 0, "startSize": [1, 1],
        "sizeOverLifetime": [1, 0], "colorOverLifetime": ["#ffffffff", "#ffffff00"], "startColor": "#ff8000")",
                            {2, 3}, 90);
    fx->Play();
    Ticks(1);
    ASSERT_EQ(fx->particleCount(), 1);
    const Particle& p = fx->particles()[0];
    // With angle 0 the particle leaves straight up at 5 units per second, and a quarter turn makes
    // (0, 5) into (-5, 0).
    EXPECT_NEAR(p.velocity.x, -5, 1e-4f) << "up, turned by the entity's 90 degrees";
    EXPECT_NEAR(p.velocity.y, 0, 1e-4f);
    Ticks(299);
    // After 1 s it is 5 units left of the entity's x of 2. That is half of its 2 s life, so size
    // and alpha are half way from 1 to 0, while green keeps the 0x80 of the start colour.
    EXPECT_NEAR(fx->particles()[0].position.x, 2 - 5, 0.01f);
    EXPECT_NEAR(fx->particles()[0].position.y, 3, 1e-4f);
    EXPECT_NEAR(fx->particles()[0].size, 0.5f, 0.01f);
    EXPECT_NEAR(fx->particles()[0].color.a, 0.5f, 0.01f);
    EXPECT_NEAR(fx->particles()[0].color.g, 128 / 255.0f, 0.01f);

    ParticleEffect* dust = Fx(R"("maxParticles": 4, "looping": false, "rateOverTime": 0, "bursts": [{"count": 1}],
        "startLifetime": [5, 5], "startSpeed": [0, 0], "radius": 0, "gravity": 1)");
    dust->Play();
    Ticks(300);
    ASSERT_EQ(dust->particleCount(), 1);
    EXPECT_NEAR(dust->particles()[0].velocity.y, -9.81f, 0.01f);
    // Falling for 1 s from y = 3 gives 3 - 4.905. The tolerance leaves room for moving in steps,
    // which differs from the exact curve by about 0.016 at 300 ticks per second.
    EXPECT_NEAR(dust->particles()[0].position.y, 3 - 0.5f * 9.81f, 0.05f);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
    const char* fields = R"("maxParticles": 32, "looping": false, "rateOverTime": 0, "bursts": [{"count": 32}],
        "startLifetime": [1, 2], "startSpeed": [1, 5], "angle": 45, "shape": "circle", "radius": 1)";
    ParticleEffect* a = Fx(fields);
    ParticleEffect* b = Fx(fields);
    ParticleEffect* c = Fx(std::string(fields) + R"(, "seed": 8)");
    for (auto* fx : {a, b, c}) fx->Play();
    // 0.1 s is well below the shortest lifetime of 1 s, so all 32 are still there and can be
    // compared index by index.
    Ticks(30);
    ASSERT_EQ(a->particleCount(), 32);
    int differs = 0;
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
        EXPECT_EQ(a->particles()[i].lifetime, b->particles()[i].lifetime);
        if (!(a->particles()[i].position == c->particles()[i].position)) ++differs;
    }
    // A few positions may agree by chance, so not all 32 have to differ.
    EXPECT_GT(differs, 28);
}

TEST_F(ParticleTest, PlayOnAwakeStartsWithTheEntityAndDeactivationClears) {
    Entity* e = Build(R"({"name": "Smoke", "components": [{"type": "ParticleEffect", "rateOverTime": 100,
        "maxParticles": 64, "startLifetime": [3, 3]}]})");
    auto* fx = e->GetComponent<ParticleEffect>();
    EXPECT_TRUE(fx->isPlaying());
    Ticks(60);
    EXPECT_NEAR(fx->particleCount(), 20, 1);
    // Had this restarted the effect with an empty pool, the next check would find about 20
    // particles and not 40.
    fx->Play();  // already playing: nothing restarts
    Ticks(60);
    EXPECT_NEAR(fx->particleCount(), 40, 1);
    e->SetActive(false);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 0);
    e->SetActive(true);
    EXPECT_TRUE(fx->isPlaying());
}

}  // namespace
}  // namespace ts::test

// Timed sequences and scheduled calls against the fixed clock and the time scale.

#include <gtest/gtest.h>

#include <array>

#include "platform/core/ContentLoader.h"
#include "platform/core/World.h"
#include "tests/support/Fixture.h"

namespace ts {
namespace {

class Timer : public Component {
    TS_COMPONENT(Timer)
public:
    int ticks = 0;
    int pings = 0;
    double resumedAt = -1;
    double realResumedAt = -1;
    bool selfDestroy = false;

    // With selfDestroy set, the call destroys the entity that owns it while the scheduled call is
    // still running.
    void Ping() {
        ++pings;
        if (selfDestroy) world().Destroy(&entity());
    }

    Sequence Scaled(float s) {
        co_await Wait(s);
        resumedAt = world().time().time;
    }
    Sequence Real(float s) {
        co_await WaitReal(s);
        realResumedAt = world().time().unscaledTime;
    }
    // A sequence with much state kept across its wait: a frame size no other sequence here has.
    int heavyDone = 0;
    Sequence Heavy(float s) {
        std::array<float, 170> samples{};
        samples[0] = 1;
        co_await Wait(s);
        heavyDone += static_cast<int>(samples[0] + samples[169]);
    }
    Sequence Counting() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
    static void Describe(Describer<Timer>& d) { d.Method("Ping", &Timer::Ping); }
};

// The constructor of the global object registers Timer during static initialisation, before the
// tests run.
struct Register {
    Register() { Registry::Get().Add<Timer>("Timer"); }
} g_register;

class TimingTest : public ::testing::Test {
protected:
    test::TempDir dir;
    // Must stay declared after dir: the world is built from its path, and is destroyed before the
    // directory object.
    World world{dir.path()};
    Timer* timer = nullptr;
    void SetUp() override {
        Entity* e = world.CreateEntity("T");
        timer = e->AddComponent<Timer>();
        world.Tick();  // started
    }
};

// The clock runs 300 ticks a second, so 0.5 s is 150 ticks: still waiting after 149, resumed on
// the next one.
TEST_F(TimingTest, ScaledWaitResumesOnTheTickItEnds) {
    double t0 = world.time().time;
    timer->StartSequence(timer->Scaled(0.5f));
    world.RunFrames(149);
    EXPECT_LT(timer->resumedAt, 0);
    world.RunFrames(1);
    EXPECT_NEAR(timer->resumedAt - t0, 0.5, 1e-6);
}

TEST_F(TimingTest, TimeScaleZeroHoldsScaledWaitsButNotRealOnes) {
    world.SetTimeScale(0);
    timer->StartSequence(timer->Scaled(0.1f));
    timer->StartSequence(timer->Real(0.1f));
    // Unscaled time keeps moving at scale 0. The real wait ends after 30 of the 600 ticks, and the
    // recorded time shows that moment, not the end of the run.
    double real0 = world.time().unscaledTime;
    world.RunFrames(600);
    EXPECT_LT(timer->resumedAt, 0);
    EXPECT_NEAR(timer->realResumedAt - real0, 0.1, 1e-6);
    world.SetTimeScale(0.5f);
    world.RunFrames(59);
    EXPECT_LT(timer->resumedAt, 0);
    world.RunFrames(1);  // 60 ticks at half speed = 0.1 s of scaled time
    EXPECT_GT(timer->resumedAt, 0);
}

TEST_F(TimingTest, SequencesStopWhenTheEntityIsDeactivatedOrDestroyed) {
    timer->StartSequence(timer->Counting());
    world.RunFrames(10);
    EXPECT_EQ(timer->ticks, 11);  // ran at once, then once a tick
    timer->entity().SetActive(false);
    world.RunFrames(10);
    EXPECT_EQ(timer->ticks, 11);
    timer->entity().SetActive(true);
    world.RunFrames(10);
    EXPECT_EQ(timer->ticks, 11) << "a stopped sequence does not come back";
    EXPECT_EQ(world.RunningSequenceCount(), 0u);
    timer->StartSequence(timer->Counting());
    // The entity is active again and its new sequence is running, so this covers destruction apart
    // from deactivation. Afterwards the test asks the world and no longer touches timer.
    world.Destroy(&timer->entity());
    world.RunFrames(3);
    EXPECT_EQ(world.RunningSequenceCount(), 0u);
}

TEST_F(TimingTest, ScheduledCallsByName) {
    timer->Invoke("Ping", 0.1f);
    EXPECT_TRUE(timer->IsInvoking("Ping"));
    world.RunFrames(29);
    EXPECT_EQ(timer->pings, 0);
    world.RunFrames(1);
    EXPECT_EQ(timer->pings, 1);
    EXPECT_FALSE(timer->IsInvoking("Ping"));

    timer->InvokeRepeating("Ping", 0.0f, 0.05f);
    // A delay of 0 has fired by the end of the next tick, which takes pings from 1 to 2.
    world.RunFrames(1);
    EXPECT_EQ(timer->pings, 2);
    world.RunFrames(45);  // three more periods of 15 ticks
    EXPECT_EQ(timer->pings, 5);
    timer->CancelInvoke("Ping");
    world.RunFrames(60);
    EXPECT_EQ(timer->pings, 5);

    timer->Invoke("NoSuchMethod", 0.0f);  // logged, nothing scheduled
    EXPECT_FALSE(timer->IsInvoking("NoSuchMethod"));
}

TEST_F(TimingTest, ScheduledCallsStandStillAtTimeScaleZeroAndDieWithTheirOwner) {
    world.SetTimeScale(0);
    timer->Invoke("Ping", 0.01f);
    world.RunFrames(100);
    EXPECT_EQ(timer->pings, 0);
    world.SetTimeScale(1);
    timer->selfDestroy = true;
    timer->InvokeRepeating("Ping", 0.0f, 0.01f);
    // The first repeat destroys the owner while the earlier 0.01 s call is still pending. 20 ticks
    // are well past the 3 ticks that call needs.
    world.RunFrames(20);
    EXPECT_EQ(world.EntityCount(), 0u);  // the call destroyed its owner; nothing fired after
}

TEST(RandomTest, SameSeedSameDrawsAndRangesHold) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(7);
        EXPECT_EQ(x, b.Range(7));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 7);
        float f = a.Range(-2.0f, 3.0f);
        EXPECT_EQ(f, b.Range(-2.0f, 3.0f));
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 3.0f);
        float v = a.Value();
        // The result is dropped, but the draw keeps b in step with a for the next round.
        b.Value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        differs |= c.Range(1000) != x;
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.Range(0), 0);
}

}  // namespace
}  // namespace ts

#include "tests/support/AllocCounter.h"

namespace ts {
namespace {

TEST_F(TimingTest, SequencesStartedAgainAndAgainAllocateNothingOnceWarm) {
    for (int i = 0; i < 3; ++i) {  // warm: the frame size is seen, the free list has room
        timer->StartSequence(timer->Scaled(0.01f));
        world.RunFrames(5);
    }
    // Counting starts here, after the warm-up. Each 0.01 s wait needs 3 ticks, so 5 frames let one
    // sequence finish before the next is started.
    test::CountAllocations counting;
    for (int i = 0; i < 50; ++i) {
        timer->StartSequence(timer->Scaled(0.01f));
        world.RunFrames(5);
    }
    EXPECT_EQ(counting.count(), 0);
    EXPECT_GT(timer->resumedAt, 0);
}

// Frames are kept ready from the start: the first sequences of a kind never seen before, a dozen
// of them running at once (a flash on every target a blast reaches), allocate nothing either.
TEST_F(TimingTest, ADozenFirstSequencesOfANewKindAllocateNothing) {
    test::CountAllocations counting;
    for (int i = 0; i < 12; ++i) timer->StartSequence(timer->Heavy(0.05f));
    world.RunFrames(30);
    EXPECT_EQ(counting.count(), 0);
    EXPECT_EQ(timer->heavyDone, 12);
}

}  // namespace
}  // namespace ts

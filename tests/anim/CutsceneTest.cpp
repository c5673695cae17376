// The cutscene player: events, activations and tweens at their times; the end; Stop and Skip;
// activation; time scale; loops.

#include "platform/anim/CutscenePlayer.h"
#include "platform/anim/TweenPreset.h"
#include "tests/anim/AnimFixture.h"

namespace ts::test {
namespace {

// Each test plays one 2 s timeline and compares what it did with the tick at which each entry is
// due. Make builds the scene with the Director inactive, so a test starts the player by activating
// that entity. The timeline acts on its siblings: it calls the Probe on GM, activates Boss and
// restarts a tween on Title. At 300 ticks to the second the entries fall on ticks 150 (Hit), 300
// (Boss), 360 (tween) and 450 (Say), and the end on tick 600.
class CutsceneTest : public AnimTest {
protected:
    void SetUp() override { Make(""); }
    // The extra text goes in between two fields of the CutscenePlayer, so it must be empty or
    // whole fields with a trailing comma, such as "loop": true, with its comma. Each call builds a
    // new tree and points the members at it; a test that calls it again destroys the old tree
    // first.
    void Make(const std::string& extra) {
        root_ = Build(R"({"name": "Level", "children": [
            {"name": "GM", "components": [{"type": "Probe"}]},
            {"name": "Boss", "active": false},
            {"name": "Title", "components": [{"type": "TweenPreset", "tweens": [
                {"id": "1", "kind": "scale", "to": 2, "duration": 1}]}]},
            {"name": "Director", "active": false, "components": [{"type": "CutscenePlayer", "duration": 2, )" + extra +
                      R"("events": [{"time": 0.5, "call": {"target": "/GM", "component": "Probe", "method": "Hit"}},
                           {"time": 1.5, "call": {"target": "../GM", "method": "Say", "arg": "boss"}}],
                "activations": [{"time": 1.0, "target": "../Boss", "active": true}],
                "tweens": [{"time": 1.2, "target": "../Title", "id": "1", "action": "restart"}]}]}]})");
        director_ = root_->Find("Director");
        player_ = director_->GetComponent<CutscenePlayer>();
        probe_ = root_->Find("GM")->GetComponent<Probe>();
        boss_ = root_->Find("Boss");
        title_ = root_->Find("Title")->GetComponent<TweenPreset>();
    }
    Entity* root_ = nullptr;
    Entity* director_ = nullptr;
    CutscenePlayer* player_ = nullptr;
    Probe* probe_ = nullptr;
    Entity* boss_ = nullptr;
    TweenPreset* title_ = nullptr;
};

TEST_F(CutsceneTest, PlaysWhenActivatedFiringEachEntryAtItsTimeThenStops) {
    EXPECT_FALSE(player_->isPlaying());
    director_->SetActive(true);
    EXPECT_TRUE(player_->isPlaying());
    const uint64_t f0 = w().time().frameCount;
    // Checks come in pairs, one tick before an entry is due and on the tick itself, so firing
    // early fails as well as firing late.
    Ticks(149);
    EXPECT_EQ(probe_->Count("Hit"), 0);
    Ticks(1);
    EXPECT_EQ(probe_->Count("Hit"), 1);
    EXPECT_EQ(probe_->LastFrame("Hit"), f0 + 150);
    Ticks(149);
    EXPECT_FALSE(boss_->activeSelf());
    Ticks(1);
    EXPECT_TRUE(boss_->activeSelf());
    Ticks(59);
    EXPECT_FALSE(title_->IsPlaying("1"));
    Ticks(1);
    EXPECT_TRUE(title_->IsPlaying("1"));
    Ticks(90);
    EXPECT_EQ(probe_->Count("Say:boss"), 1);
    EXPECT_EQ(probe_->LastFrame("Say:boss"), f0 + 450);
    Ticks(149);
    EXPECT_TRUE(player_->isPlaying());
    Ticks(1);
    EXPECT_FALSE(player_->isPlaying()) << "ends by itself after its duration";
    EXPECT_FLOAT_EQ(player_->time(), 2);
    Ticks(600);
    EXPECT_EQ(probe_->Count("Hit"), 1);
    EXPECT_EQ(probe_->Count("Say:boss"), 1);

    // Activated again, it plays again from the start.
    director_->SetActive(false);
    director_->SetActive(true);
    Ticks(150);
    EXPECT_EQ(probe_->Count("Hit"), 2);
}

TEST_F(CutsceneTest, StopHaltsWhereItIsAndSkipLeavesTheSceneAsTheEndWould) {
    director_->SetActive(true);
    Ticks(200);
    player_->Stop();
    EXPECT_FALSE(player_->isPlaying());
    Ticks(600);
    EXPECT_FALSE(boss_->activeSelf());
    EXPECT_EQ(probe_->Count("Say:boss"), 0);

    // Play after Stop starts from the beginning. Going on from tick 200 would pass Hit without
    // calling it again, and the count of 2 below would stay at 1.
    player_->Play();
    Ticks(200);
    // At tick 200 the activation, the tween and Say are all still due; only the activation is
    // applied.
    player_->Skip();
    EXPECT_FALSE(player_->isPlaying());
    EXPECT_TRUE(boss_->activeSelf()) << "activations still due are applied";
    EXPECT_EQ(probe_->Count("Hit"), 2);
    Ticks(600);
    EXPECT_EQ(probe_->Count("Say:boss"), 0) << "a skip calls no events";
    EXPECT_FALSE(title_->IsPlaying("1")) << "and starts no tweens";
}

TEST_F(CutsceneTest, ScaledCutsceneStandsStillAtTimeScaleZeroARealTimeOneRuns) {
    w().SetTimeScale(0);
    director_->SetActive(true);
    Ticks(300);
    EXPECT_EQ(probe_->Count("Hit"), 0);
    EXPECT_TRUE(player_->isPlaying());
    // From here until Make returns, the member pointers refer to the destroyed tree. The time
    // scale stays 0, so the second cutscene can only advance on real time.
    w().DestroyImmediate(root_);
    Make(R"("realTime": true, )");
    director_->SetActive(true);
    Ticks(150);
    EXPECT_EQ(probe_->Count("Hit"), 1);
}

TEST_F(CutsceneTest, LoopingTimelineFiresItsEntriesEveryCycle) {
    w().DestroyImmediate(root_);
    Make(R"("loop": true, )");
    director_->SetActive(true);
    // Three cycles of 600 ticks: Hit falls on ticks 150, 750 and 1350, Say on 450, 1050 and 1650.
    Ticks(600 * 3);
    EXPECT_TRUE(player_->isPlaying());
    EXPECT_EQ(probe_->Count("Hit"), 3);
    EXPECT_EQ(probe_->Count("Say:boss"), 3);
    // Deactivating the entity stops it.
    director_->SetActive(false);
    EXPECT_FALSE(player_->isPlaying());
}

}  // namespace
}  // namespace ts::test

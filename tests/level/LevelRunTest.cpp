// The run of a level: displacement, checkpoints, the gas-station window, the boss trigger and
// the HUD rules, on the small fixture level driven tick by tick.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/CutscenePlayer.h"
#include "tests/level/LevelFixture.h"

namespace ts::test {
namespace {

class LevelRunTest : public LevelFixture {};

// Displacement is the resumed start plus the distance of the vehicle from x = 0. Checkpoints lie
// at each quarter of the destination, and a gas-station window covers the 50 units before a
// checkpoint.
TEST_F(LevelRunTest, RunResumedAtCheckpointTwo) {
    // "LevelDestination" 1000, vehicle at x = 0, resumed at checkpoint 2 (displacement 500).
    Profile(1, 1000, 500);
    Load("Level1");
    Tick();
    EXPECT_FLOAT_EQ(gm->destinationX, 1000);
    EXPECT_FLOAT_EQ(gm->checkPointDisplacements[0], 250);
    EXPECT_FLOAT_EQ(gm->checkPointDisplacements[1], 500);
    EXPECT_FLOAT_EQ(gm->checkPointDisplacements[2], 750);
    EXPECT_FLOAT_EQ(gm->currentDisplacement, 500);
    EXPECT_FALSE(gm->cP2) << "the first tick never recognises a checkpoint";

    // Recognition works on the displacement left by the tick before, so the start value of 500
    // counts as checkpoint 2 only now.
    Tick();
    EXPECT_TRUE(gm->cP2);
    EXPECT_FALSE(gm->cP1 || gm->cP3);
    EXPECT_EQ(gm->checkpointsUnlocked, 2);
    EXPECT_FALSE(spawner->isStopSpawnSegment) << "its gas-station window was never crossed";

    DriveTo(205);  // 705: inside [700, 750)
    Tick();
    EXPECT_TRUE(Path("HUD", "GasAhead")->activeSelf());
    EXPECT_FALSE(spawner->isPreventSpawnGasStation);

    // 500 + 251 = 751 passes the checkpoint at 750. The first tick only updates the displacement;
    // the second one recognises the checkpoint and stops the spawner, because the window was
    // entered at 705.
    DriveTo(251);  // 751: crossed, recognised on the next tick
    Tick();
    EXPECT_FALSE(gm->cP3);
    Tick();
    EXPECT_TRUE(gm->cP3);
    EXPECT_FALSE(gm->cP2);
    EXPECT_EQ(gm->checkpointsUnlocked, 3);
    EXPECT_TRUE(spawner->isStopSpawnSegment);
    EXPECT_FLOAT_EQ(gm->lastCheckpointValue, 750);

    // While spawning is stopped the displacement (and so the boss trigger at 765) stands still.
    DriveTo(300);
    // Position 300 would give 500 + 300 = 800, beyond the boss trigger, so a frozen 751 proves
    // that the stop holds it back.
    Tick(3);
    EXPECT_FLOAT_EQ(gm->currentDisplacement, 751);
    EXPECT_FALSE(gm->isReachedBoss);
    EXPECT_FALSE(Find("Boss")->activeSelf());

    // Released: it jumps to what the position says, from the checkpoint that stopped it.
    spawner->isStopSpawnSegment = false;
    Tick();
    // The base is now the stopping checkpoint at 750 instead of the start at 500, while x still
    // counts from 0. The result of 1050 also shows that the displacement is not clamped to the
    // destination of 1000.
    EXPECT_FLOAT_EQ(gm->currentDisplacement, 750 + 300);
    EXPECT_TRUE(gm->isReachedBoss);
    EXPECT_TRUE(Find("Boss")->activeSelf());
}

TEST_F(LevelRunTest, CheckpointsFromTheStartStopSpawningOnlyAfterTheirWindow) {
    Profile(2, 1000, 0);
    Load("Level2");
    Tick();
    // This stop inside the window is what makes the later crossing halt the spawner; a jump
    // straight past it would only record the checkpoint.
    DriveTo(240);  // inside [200, 250): the gas station may come
    Tick();
    DriveTo(250);
    Tick();
    EXPECT_FALSE(gm->cP1) << "recognised on the tick after the crossing";
    Tick();
    EXPECT_TRUE(gm->cP1);
    // Checkpoints are numbered on across levels, three per level: level 1 has 1 to 3, so the first
    // one of level 2 is 3 x 2 - 2 = 4.
    EXPECT_EQ(gm->checkpointsUnlocked, 4) << "3 x level - 2 on level 2";
    EXPECT_TRUE(spawner->isStopSpawnSegment);
    EXPECT_FLOAT_EQ(gm->offsetCurrentDisplacement, 250);
}

TEST_F(LevelRunTest, AWindowJumpedOverRecordsTheCheckpointWithoutStopping) {
    Profile(1, 1000, 0);
    Load("Level1");
    Tick();
    // Just short of the window at 200, so no tick ever sees a displacement inside it.
    DriveTo(190);
    Tick();
    DriveTo(260);  // over the whole of [200, 250) in one tick
    Tick(2);
    EXPECT_TRUE(gm->cP1);
    EXPECT_FALSE(spawner->isStopSpawnSegment);
    EXPECT_FALSE(Path("HUD", "GasAhead")->activeSelf());
    // The run goes on from where it is: the next ticks neither count the start twice nor run
    // through the later checkpoints.
    Tick(5);
    // Adding the checkpoint as a new base would give 250 + 260 = 510 and wrongly run past
    // checkpoint 2 at 500. The base moves only when the spawner was stopped.
    EXPECT_FLOAT_EQ(gm->currentDisplacement, 260);
    EXPECT_FALSE(gm->cP2 || gm->cP3 || gm->isReachedBoss);
    // 460 lies inside [450, 500), so unlike the first checkpoint this one is approached through
    // its window and stops the spawner at 501.
    DriveTo(460);  // the next window, then checkpoint 2 stops the world for its gas station
    Tick();
    DriveTo(501);
    Tick(2);
    EXPECT_TRUE(gm->cP2);
    EXPECT_TRUE(spawner->isStopSpawnSegment);
}

TEST_F(LevelRunTest, ARunResumedAtATruncatedCheckpointGoesOnToTheNext) {
    // "LevelDestination" 1001: checkpoints at 250.25, 500.5, 750.75, saved truncated as 250,
    // 500 and 750. The resumed run starts at its checkpoint, not inside that checkpoint's window.
    struct Case { int saved; float next; };
    for (Case c : {Case{250, 500.5f}, Case{500, 750.75f}, Case{750, 0}}) {
        SCOPED_TRACE(c.saved);
        Profile(1, 1001, c.saved);
        Load("Level1");
        Tick(3);
        EXPECT_FALSE(Path("HUD", "GasAhead")->activeSelf()) << "not in a gas-station window";
        EXPECT_FALSE(spawner->isStopSpawnSegment) << "no stop at the checkpoint the run began at";
        EXPECT_TRUE(c.saved == 250 ? gm->cP1 : c.saved == 500 ? gm->cP2 : gm->cP3);
        if (c.next > 0) {
            DriveTo(c.next - c.saved - 20);  // inside the next checkpoint's window
            Tick();
            DriveTo(c.next - c.saved + 1);
            Tick(2);
            EXPECT_TRUE(spawner->isStopSpawnSegment) << "the next checkpoint stops the world";
            EXPECT_FLOAT_EQ(gm->lastCheckpointValue, c.next);
        } else {
            DriveTo(16);  // 750.75 + 15 is the boss trigger
            Tick();
            EXPECT_TRUE(gm->isReachedBoss);
        }
    }
}

TEST_F(LevelRunTest, FuelLabelsShowWholeUnitsAsSaved) {
    // The HUD shows what a save would keep: 95.6 reads 95, and a dry tank of 0.7 reads 0.
    struct Case { float fuel; const char* shown; };
    Profile(1, 1000, 0);
    Load("Level1");
    Tick();
    for (Case c : {Case{95.6f, "95"}, Case{0.7f, "0"}, Case{100, "100"}}) {
        VehicleController::currentFuelValue = c.fuel;
        Tick();
        EXPECT_EQ(TextOf("HUD", "Fuel"), c.shown) << c.fuel;
    }
    struct IntCase { float fuel; int saved; };
    for (IntCase c : {IntCase{37.9f, 37}, IntCase{-3, 0}, IntCase{3e9f, 2147483647}, IntCase{NAN, 0}})
        EXPECT_EQ(GameManager::FuelAsInt(c.fuel), c.saved) << c.fuel;
}

TEST_F(LevelRunTest, LevelDestinationZeroNeverTriggersAnything) {
    Profile(1, 0, 0);
    Load("Level1");
    // The quarter marks of a zero destination are all 0, so any of these positions would count as
    // past them if the displacement followed the vehicle.
    for (float x : {0.f, 10.f, 60.f, 200.f}) {
        DriveTo(x);
        Tick(2);
    }
    EXPECT_FLOAT_EQ(gm->destinationX, 0);
    EXPECT_FLOAT_EQ(gm->currentDisplacement, 0);
    EXPECT_FALSE(gm->cP1 || gm->cP2 || gm->cP3);
    EXPECT_FALSE(gm->isReachedBoss);
    EXPECT_FALSE(Path("HUD", "GasAhead")->activeSelf());
    EXPECT_EQ(TextOf("HUD", "Distance"), "0");
    EXPECT_FLOAT_EQ(gm->destinationFactorValue, 0) << "no division by a zero destination";
}

TEST_F(LevelRunTest, DisplacementMeasuresDistanceFromTheStartEitherWayAndFreezesAtTheDestination) {
    Profile(1, 100, 75);  // resumed at checkpoint 3: no window ahead, spawning never stops
    Load("Level1");
    // The second tick lets checkpoint 3 be recognised at the starting displacement of 75 before
    // the vehicle moves.
    Tick(2);
    DriveTo(-10);
    Tick();
    // 75 + |-10| = 85.
    EXPECT_FLOAT_EQ(gm->currentDisplacement, 85) << "moving left of the start also counts";
    EXPECT_EQ(TextOf("HUD", "Distance"), "85");

    DriveTo(25);
    Tick();
    EXPECT_FLOAT_EQ(gm->currentDisplacement, 100);
    // Position 40 would give 75 + 40 = 115; the value stays at the 100 reached on the tick before.
    DriveTo(40);
    Tick(3);
    EXPECT_FLOAT_EQ(gm->currentDisplacement, 100) << "once the destination is reached it is no longer updated";
    EXPECT_FLOAT_EQ(gm->displacementSlider->GetValue(), 100);
    EXPECT_FLOAT_EQ(gm->displacementSlider->maxValue, 100);
}

TEST_F(LevelRunTest, BossCutsceneParksTheVehicleAndEndsBySkipOrByItself) {
    // The cutscene shows the boss (its HUD) half way; a skip, early or late, ends the same way
    // as the cutscene played to its end.
    const std::string cutscene =
        R"({"name": "Cutscene", "active": false, "components": [{"type": "CutscenePlayer", "duration": 1,
             "events": [{"time": 0.5, "call": {"target": "/GameManager", "component": "GameManager",
                                               "method": "BossAppear"}}]}]},
           {"name": "BossPanel", "active": false})";
    const std::string fields =
        R"("isUseCutSceneWhenBossApear": true, "BossAppearCutscene": "/Cutscene", "UI_handeler": "/HUD",
           "BossPanel": "/BossPanel", "bossLeadDistance": 30)";
    struct Case { const char* what; double skipAfter; };
    for (Case c : {Case{"played to its end", -1}, Case{"skipped at once", 0}, Case{"skipped late", 0.7}}) {
        SCOPED_TRACE(c.what);
        const bool skip = c.skipAfter >= 0;
        Profile(1, 100, 75);  // resumed at checkpoint 3 (75): the boss comes at 90
        Load("Level1", cutscene, fields);
        Tick(2);
        ASSERT_TRUE(gm->cP3);
        DriveTo(14);
        Tick();
        EXPECT_FALSE(gm->isReachedBoss);
        DriveTo(15);
        Tick();
        ASSERT_TRUE(gm->isInCutScene);
        EXPECT_TRUE(gm->isReachedBoss);
        EXPECT_EQ(vehicle->position().x, 500);
        EXPECT_EQ(vehicle->position().y, 500);
        EXPECT_FALSE(Find("HUD")->activeSelf());
        EXPECT_TRUE(spawner->isStopSpawnSegment);
        EXPECT_FALSE(Find("Boss")->activeSelf());
        nlohmann::json r;
        world->WriteReport(r);
        EXPECT_TRUE(r["boss"].is_object());

        if (skip) {
            TickSeconds(c.skipAfter);
            gm->SkipCutscene();
        } else {
            TickSeconds(1.2);
        }
        Tick();
        EXPECT_FALSE(gm->isInCutScene);
        EXPECT_TRUE(Find("Boss")->activeSelf());
        EXPECT_TRUE(Find("BossPanel")->activeSelf()) << "the boss HUD, also when skipped before it showed";
        EXPECT_TRUE(Find("HUD")->activeSelf());
        EXPECT_FALSE(Find("Cutscene")->activeSelf());
        EXPECT_FALSE(spawner->isStopSpawnSegment);
        EXPECT_EQ(vehicle->position().x, 14);
        EXPECT_EQ(vehicle->position().y, 2);
        EXPECT_EQ(Find("Boss")->position().x, 14 + 30) << "the boss stands ahead of the vehicle";
        EXPECT_TRUE(gm->isReachedBoss);
        world->WriteReport(r);
        EXPECT_EQ(r["boss"]["x"], 44.0);
        EXPECT_EQ(r["boss"]["active"], true);
    }
}

TEST_F(LevelRunTest, ComboShowsFromTheSecondKillUntilDamage) {
    Profile(1, 1000, 0);
    Load("Level1");
    Entity* combo = Path("HUD", "Combo");
    Tick();
    gm->AddCombo();
    Tick();
    EXPECT_FALSE(combo->activeSelf()) << "a combo of 1 is never shown";
    EXPECT_FALSE(gm->isShowCombo);
    gm->AddCombo();
    Tick();
    EXPECT_TRUE(combo->activeSelf());
    EXPECT_EQ(TextOf("HUD", "Combo/Value"), "2");
    gm->AddCombo();
    Tick();
    EXPECT_EQ(TextOf("HUD", "Combo/Value"), "3");

    // The reset takes effect at once, without a tick. Counting starts again from 1, so the next
    // kill shows nothing and the one after it shows "2", not a continuation of the 3 from before.
    gm->ShutDownCombo();
    EXPECT_EQ(gm->comboValue, 0);
    EXPECT_FALSE(gm->isShowCombo);
    gm->AddCombo();
    Tick();
    EXPECT_FALSE(gm->isShowCombo);
    gm->AddCombo();
    Tick();
    EXPECT_TRUE(gm->isShowCombo);
    EXPECT_EQ(TextOf("HUD", "Combo/Value"), "2");
}

TEST_F(LevelRunTest, CoinsCountPickupsAndTheLowFuelWarningStaysOn) {
    Profile(1, 1000, 0, /*coins*/ 20, /*fuel*/ 50);
    Load("Level1");
    Tick();
    gm->CoinCounter(5);
    gm->CoinCounter(1);
    EXPECT_EQ(gm->coinCount, 26);
    // This total counts calls and not coin value: pickups of 5 and 1 add 6 to the 20 stored coins,
    // but only 2 here.
    EXPECT_EQ(gm->totalCoinsCollected, 2);
    Tick();
    EXPECT_EQ(TextOf("HUD", "Coins"), "26");
    EXPECT_EQ(TextOf("HUD", "Fuel"), "50");
    EXPECT_EQ(TextOf("HUD", "Tank"), "100");

    Entity* warning = Path("HUD", "LowFuel");
    EXPECT_FALSE(warning->activeSelf());
    VehicleController::currentFuelValue = 9.5f;
    Tick();
    EXPECT_TRUE(warning->activeSelf());
    // Refuelling to 60 does not switch the warning off again once 9.5 has raised it.
    VehicleController::currentFuelValue = 60;
    Tick();
    EXPECT_TRUE(warning->activeSelf());
    // The negative share of the tank that is filled: -(60 / 100).
    EXPECT_FLOAT_EQ(gm->clampFuelValue, -0.6f);
}

TEST_F(LevelRunTest, ProfileLoadTakesStoredHealthOnlyOnceTheGameStarted) {
    Profile(3, 1000, 0, 70, 42, 80);
    Load("Level3");
    Tick();
    EXPECT_EQ(gm->activeProfileIndex, 3);
    EXPECT_EQ(gm->coinCount, 70);
    EXPECT_EQ(gm->currentLevel, 3);
    EXPECT_FLOAT_EQ(VehicleController::currentFuelValue, 42);
    EXPECT_EQ(VehicleController::currentHealth(), 80);

    // A profile that never saved a run starts at the vehicle's full health (here no vehicle
    // controller: the stand-in's full health is 0).
    store.SetBool("P3GameStarted", false);
    // The new world reads the same store, which still holds a health of 80; only the cleared flag
    // makes the difference.
    Load("Level3");
    Tick();
    EXPECT_EQ(VehicleController::currentHealth(), 0);
}

TEST_F(LevelRunTest, ReportNamesTheRunFigures) {
    Profile(1, 1000, 500);
    Load("Level1");
    Tick(2);
    nlohmann::json r;
    world->WriteReport(r);
    EXPECT_EQ(r["currentDisplacement"], 500.0);
    EXPECT_EQ(r["checkpoint"], 2);
    EXPECT_EQ(r["outcome"], "playing");
    EXPECT_EQ(r["isReachedBoss"], false);
    EXPECT_TRUE(r["boss"].is_null()) << "no boss before its trigger";
    EXPECT_EQ(r["gameOverReason"], "");
    for (const char* key : {"coinCount", "totalCoinsCollected", "totalFlips", "totalKillCount", "currentFuelValue",
                            "fuelTank", "currentHealth"})
        EXPECT_TRUE(r.contains(key)) << key;
}

}  // namespace
}  // namespace ts::test

/*
 * Runs one level from its first tick to its outcome. Start finds the vehicle, loads the saved
 * profile and splits the level's length into checkpoints; Update then measures the distance
 * driven, fires the checkpoints, brings in the boss and refreshes the HUD. A run ends through
 * OnLevelPassed or GameOver, which shut each other out by flags set at once and leave the panels
 * to a timed sequence. The outcome panels hold the game at time scale 0, and StorePlayerData
 * carries the results of a pass into the save store.
 */
#include "level/GameManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "bosses/BossHealth.h"
#include "bosses/BossReport.h"
#include "enemies/Obstacle.h"
#include "data/SaveKeys.h"
#include "data/Settings.h"
#include "platform/core/InputRecording.h"
#include "frontend/SceneLoader.h"
#include "frontend/SoundManager.h"
#include "level/LevelHelpers.h"
#include "level/PanelNavigator.h"
#include "level/RunTally.h"
#include "platform/anim/CutscenePlayer.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/anim/TweenPreset.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"
#include "vehicle/LoadPlayer.h"
#include "vehicle/VehicleController.h"
#include "world/LevelSpawner.h"

namespace ts {

using namespace levelhelpers;

// The manager of the running scene, set in OnCreate and given up in OnDestroy. It is null between
// the two, so a user has to test it.
GameManager* GameManager::current = nullptr;
float GameManager::fuelIncrementValue = 10.0f;

namespace {

// Saved fuel as it may be loaded: never below 0 and never more than the tank holds (a tank
// size of 0, before a vehicle is built, sets no upper limit).
float LoadableFuel(int saved) {
    // With a tank of 100, a saved 130 loads as 100 and a saved -5 as 0.
    float f = std::max(0.0f, static_cast<float>(saved));
    const float tank = Tank();
    return tank > 0 ? std::min(f, tank) : f;
}

// This helper and the ones after it skip an empty reference, so a scene may leave out a label or
// an effect without stopping the run.
void ShowFixed(const Ref<Text>& t, double v, int decimals) {
    if (Text* p = t.get()) p->SetNumber(v, decimals);
}
// The id picks the part of the preset to run. The speed mode and combo titles pass "1" as they
// come on and "2" as they go.
void Restart(const Ref<TweenPreset>& t, std::string_view id) {
    if (TweenPreset* p = t.get()) p->DORestart(id);
}
void RestartAll(const Ref<TweenPreset>& t) {
    if (TweenPreset* p = t.get()) p->DORestart();
}
void Play(const Ref<ParticleEffect>& fx) {
    if (ParticleEffect* p = fx.get()) p->Play();
}
// The level number of "Level1" .. "Level5"; 0 for any other name.
int LevelNumberOf(std::string_view scene) {
    // The length test comes first, which also makes the index 5 valid. "Level3" gives 3, while
    // "Level6", "Level12" and "level3" give 0.
    if (scene.size() == 6 && scene.substr(0, 5) == "Level" && scene[5] >= '1' && scene[5] <= '5')
        return scene[5] - '0';
    return 0;
}
TweenPreset* PresetOf(const Ref<Entity>& e) {
    Entity* p = e.get();
    return p ? p->GetComponent<TweenPreset>() : nullptr;
}
// The first active slider among an entity's descendants.
Slider* FirstActiveSlider(Entity* root) {
    // Searches depth first: an active child's whole branch is tried before its next sibling. An
    // inactive child is passed over with all that hangs below it, and the root's own slider is not
    // considered.
    for (Entity* ch : root->children()) {
        if (!ch->activeInHierarchy()) continue;
        if (Slider* s = ch->GetComponent<Slider>(); s && s->enabled()) return s;
        if (Slider* s = FirstActiveSlider(ch)) return s;
    }
    return nullptr;
}

}  // namespace

int GameManager::FuelAsInt(float fuel) {
    // One rule for every fuel label and every saved fuel: whole units, truncated toward zero.
    if (!(fuel > 0)) return 0;  // also NaN
    // Converting a float beyond the range of int is undefined, so large values are capped before
    // the cast. As a float INT_MAX rounds up to 2147483648, which is why the test is >= and not >.
    if (fuel >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(fuel);
}

void GameManager::ConfigureSliders(Slider* slider, float maxHP, float value) {
    if (!slider) return;
    // The limits go in before the value, so the value is applied to the new range and not to the
    // one left from an earlier use.
    slider->SetMaxValue(maxHP);
    slider->SetMinValue(0);
    slider->SetValue(value);
}

// ---- lifecycle --------------------------------------------------------------------------

void GameManager::OnCreate() {
    current = this;
    // The world outlives its scenes, and a panel of the last run may have left it at time scale 0.
    world().SetTimeScale(1);
    // WhatHitMe uses this frame as the earliest one it may look back to.
    sceneStartFrame_ = world().time().frameCount;
    escapeKey_ = Input::KeyCode("Escape");
    // Losing the window's focus pauses the run. The comparison with current ignores an event that
    // reaches a manager already replaced by another, and PauseGame itself refuses when an outcome
    // or a panel holds the game.
    focusListener_ = AppEvents::AddFocusListener([this](bool focused) {
        if (!focused && current == this) PauseGame();
    });
}

void GameManager::OnDestroy() {
    // The listener captured this object, so it has to be removed before the object goes. The value
    // -1 afterwards marks that none is registered.
    if (focusListener_ >= 0) AppEvents::RemoveListener(focusListener_);
    focusListener_ = -1;
    // Cleared just when it still points here: if the next scene's manager has already taken the
    // place, wiping it would leave that scene without one.
    if (current == this) current = nullptr;
}

void GameManager::Start() {
    World& w = world();

    // 1. The vehicle.
    LoadPlayer* loader = vehicleHolder.get();
    // A finished build replaces even a Player set in the scene. Without one, the authored Player
    // is kept and the tag is searched just when that reference is empty.
    if (loader && loader->isLoaded) Player = w.FindWithTag("Player");
    else if (!Player) Player = w.FindWithTag("Player");
    if (Entity* p = Player.get()) {
        vehicleTransform = p;
        vehicleController = p->GetComponent<VehicleController>();
    }
    if (!vehicleController)
        Log::Error("GameManager (scene \"" + w.activeScene() + "\"): no active vehicle tagged \"Player\" with a " +
                   "VehicleController, so the run cannot be measured (\"ActiveProfile\" is " +
                   std::to_string(Prefs::Get().GetInt(NameOf(PlayerData::ActiveProfile), 0)) +
                   "; the active profile needs a VehicleType of 1 to 3 for the build loader to show a vehicle)");

    // 2. The profile.
    LoadPlayerData();

    // 3. The sound manager.
    if (Entity* s = w.FindWithTag("SoundManager")) soundManager = s->GetComponent<SoundManager>();
    if (!soundManager)
        Log::Warning("GameManager (scene \"" + w.activeScene() + "\"): no SoundManager on an entity tagged \"SoundManager\"");

    // 4..5.
    w.SetTargetFrameRate(300);
    lastCheckpointValue = 0;
    // The origin for the distance: Update counts how far the vehicle's x has moved from here.
    // LoadPlayerData has run by now, so the vehicle and the profile are known.
    initialPosition = vehicleTransform ? vehicleTransform->position().x : 0.0f;
    totalCoinsCollected = 0;
    totalFlips = 0;
    totalKillCount = 0;

    // 6.
    if (Entity* c = gameplayCanvas.get(); c && !c->activeSelf()) c->SetActive(true);

    // 7.
    rewardsDirectory.clear();
    for (const TargetDestValues& v : levelConfigs) {
        if (!rewardsDirectory.emplace(v.level, v.rewardCount).second)
            Log::Warning("GameManager.levelConfigs: \"" + v.level + "\" is listed twice; the first entry counts");
    }

    // 8.
    PrefStore& prefs = Prefs::Get();
    // Neither the length nor the starting distance is stored under a profile's own key.
    // StorePlayerData rewrites the length when a pass unlocks a further level.
    targetDisplacement = static_cast<float>(prefs.GetInt(keys::LevelDestination, 0));
    offsetCurrentDisplacement = static_cast<float>(prefs.GetInt(NameOf(PlayerData::Checkpoint), 0));

    // 9.
    transposer = vCam.get();
    if (FollowCamera* cam = vCam.get()) cam->follow = Player.get();

    // 10..12.
    destinationX = std::floor(initialPosition + targetDisplacement);
    // With a start at x = 3.5 and a length of 1000 this label reads 1003.
    ShowFixed(targetDestinationText, destinationX, 0);
    if (Slider* s = displacementSlider.get()) {
        s->SetMaxValue(targetDisplacement);
        s->SetMinValue(0);
    }
    if (Slider* s = progressSlider.get()) {
        s->SetMaxValue(targetDisplacement);
        s->SetMinValue(0);
    }
    ShowInt(maxFuelLimitText, FuelAsInt(Tank()));

    // 13.
    for (int i = 0; i < 3; ++i) checkPointDisplacements[i] = targetDisplacement * 0.25f * static_cast<float>(i + 1);

    // A saved start is a whole number while a checkpoint of a length not divisible by 4 is not
    // (250 saved for 250.25): a start within a unit below a checkpoint is that checkpoint, or
    // the run would begin inside its window and stop at the same checkpoint again.
    for (float ck : checkPointDisplacements)
        if (offsetCurrentDisplacement < ck && offsetCurrentDisplacement >= std::floor(ck)) offsetCurrentDisplacement = ck;

    // 14..16.
    SetActive(pauseUI, false);
    SetActive(gameOverUI, false);
    // The presets sit on the overlay entities themselves and are looked up once here. An entity
    // that is unset or has no preset leaves null, which Restart and RestartAll skip.
    PlayerDamagedEffect = PresetOf(DamageFading);
    speedModeTitleEffect = PresetOf(SpeedModeTile);
    ComboTitleEffect = PresetOf(ComboTitle);
    SetActive(SpeedModeTile, false);
    if (Entity* cs = BossAppearCutscene.get()) CutSceneDirector = cs->GetComponent<CutscenePlayer>();

    // A boss arena ignores the saved fuel and health loaded above and starts with both full. This
    // has to come after LoadPlayerData, or the saved values would overwrite it.
    if (isBossArena) {
        SetFuel(Tank());
        if (VehicleController* vc = vehicleController.get()) {
            SetHealth(vc->startHealth);
            if (Slider* s = vc->vehicleHealthHUD.get()) s->SetValue(static_cast<float>(vc->startHealth));
            if (Slider* s = vc->vehicleHUDDamageFX.get()) s->SetValue(static_cast<float>(vc->startHealth));
        }
        // Marks the boss as met from the start, so FightOn and the report count it at once. The
        // boss is placed before BossAppear shows it, so it does not appear at its authored spot
        // first.
        isReachedBoss = true;
        PlaceBossOnTrack(initialPosition);
        BossAppear();
    }
}

void GameManager::LoadPlayerData() {
    PrefStore& prefs = Prefs::Get();
    activeProfileIndex = prefs.GetInt(NameOf(PlayerData::ActiveProfile), 0);
    VehicleController* vc = vehicleController.get();
    const int startHealth = vc ? vc->startHealth : 0;
    // Without a valid profile number the coins, levels, fuel and health keep the values they had,
    // and the bars below are set from those.
    if (IsProfileNumber(activeProfileIndex)) {
        const int p = activeProfileIndex;
        coinCount = prefs.GetInt(ProfileKey(p, ProfileSuffix::CoinCount), 0);
        levelsUnlocked = prefs.GetInt(ProfileKey(p, ProfileSuffix::UnlockedLevelsCount), 0);
        checkpointsUnlocked = prefs.GetInt(ProfileKey(p, ProfileSuffix::UnlockedCheckpointsCount), 0);
        SetFuel(LoadableFuel(prefs.GetInt(ProfileKey(p, ProfileSuffix::FuelValue), 0)));
        const bool started = prefs.GetBool(ProfileKey(p, ProfileSuffix::GameStarted), false);
        const int hp = prefs.GetInt(ProfileKey(p, ProfileSuffix::HPValue), 0);
        // A profile that has not started yet, or one saved with 0 health, begins at full health. A
        // started profile saved at 40 begins at 40.
        SetHealth(started && hp != 0 ? hp : startHealth);
    }
    if (vc) {
        const int health = Health();
        // Damage from an earlier run shows on both bars from the first tick. Health at or above
        // the starting value sets both bars full.
        if (health < startHealth) {
            ConfigureSliders(vc->vehicleHealthHUD.get(), static_cast<float>(startHealth), static_cast<float>(health));
            ConfigureSliders(vc->vehicleHUDDamageFX.get(), static_cast<float>(startHealth), static_cast<float>(health));
        } else {
            ConfigureSliders(vc->vehicleHealthHUD.get(), static_cast<float>(startHealth), static_cast<float>(startHealth));
            ConfigureSliders(vc->vehicleHUDDamageFX.get(), static_cast<float>(startHealth), static_cast<float>(startHealth));
        }
        // The main bar is given the real health once more. The damage bar keeps what was chosen
        // above.
        if (Slider* s = vc->vehicleHealthHUD.get()) s->SetValue(static_cast<float>(health));
    }
    GetCurrentLevelIndex();
}

void GameManager::GetCurrentLevelIndex() {
    // In a scene not named Level1 to Level5, such as an arena with a name of its own, currentLevel
    // keeps its value.
    if (int n = LevelNumberOf(world().activeScene())) currentLevel = n;
}

void GameManager::Update() {
    HandleDeviceKeys();

    VehicleController* vc = vehicleController.get();
    LevelSpawner* spawner = levelSpawner.get();
    const float dt = world().time().deltaTime;

    // 1. Fuel gauge (an empty tank size gives an empty gauge rather than NaN).
    const float tank = Tank();
    // The gauge runs from -1 for a full tank to 0 for an empty one: 25 units in a tank of 100 give
    // -0.25.
    float gauge = tank != 0 ? -(Fuel() / tank) : 0.0f;
    // NaN is the one value that differs from itself. It has to go before the clamp, whose
    // comparisons would let it through.
    if (gauge != gauge) gauge = 0;
    clampFuelValue = std::clamp(gauge, -1.0f, 1.0f);

    // 2. Low fuel warning (never switched off here).
    if (Fuel() < 10 && fuelOutEffect && !fuelOutEffect->activeSelf()) fuelOutEffect->SetActive(true);

    // 3. Zoom.
    if (FollowCamera* cam = transposer.get()) {
        const bool out = vc && vc->isZoomOut;
        const float target = out ? -15.0f : -10.0f;
        // Moves the camera by a share of the remaining gap, fast on the way out and slowly on the
        // way back. At a tick of 0.02 s that is 4% of the gap out and 1% back. The clamp keeps a
        // long tick from overshooting the target, which is why the blend below needs no clamp of
        // its own.
        const float t = mathf::Clamp01(out ? dt * 2.0f : dt * 0.5f);
        Vec3 o = cam->followOffset;
        o.z = mathf::LerpUnclamped(o.z, target, t);
        cam->SetFollowOffset(o);
    }

    // 4. Progress (an arena has no track to measure).
    if (!isBossArena && currentDisplacement < destinationX) {
        const float d = currentDisplacement;  // left by the previous tick
        // The quarter points of the length: 250, 500 and 750 on a track of 1000.
        const float c1 = checkPointDisplacements[0], c2 = checkPointDisplacements[1], c3 = checkPointDisplacements[2];
        bool fired = false;
        float v = 0;
        // At most one of the three flags is set, the one last passed. The first checkpoint needs
        // all of them clear and the second needs itself and the third clear, so a checkpoint fires
        // once and an earlier one cannot fire after a later one. A run resumed at 500 of 1000 goes
        // straight to the second branch.
        if (d >= c1 && d < c2 && !cP1 && !cP2 && !cP3) {
            cP1 = true; cP2 = cP3 = false;
            // Checkpoints are numbered through the whole campaign, three to a level: level 1 has
            // 1, 2 and 3, level 2 has 4, 5 and 6.
            checkpointsUnlocked = 3 * currentLevel - 2;
            v = c1; fired = true;
        } else if (d >= c2 && d < c3 && !cP2 && !cP3) {
            cP2 = true; cP1 = cP3 = false;
            checkpointsUnlocked = 3 * currentLevel - 1;
            v = c2; fired = true;
        } else if (d >= c3 && !cP3) {
            cP3 = true; cP1 = cP2 = false;
            checkpointsUnlocked = 3 * currentLevel;
            v = c3; fired = true;
        }
        if (fired) {
            // A checkpoint that stops the world (its gas station comes next) becomes the run's
            // base, as a reload at the gas station will make it. One recorded on the move (a run
            // resumed there, or a window jumped over) keeps the base: re-basing while the vehicle
            // drives on would count the distance from the start twice and carry the run through
            // every later checkpoint in a few ticks.
            lastCheckpointValue = v;
            // The approach check further down clears isPreventSpawnGasStation on the last stretch
            // before a checkpoint. That is what makes stops true for a checkpoint the vehicle
            // drove up to.
            const bool stops = spawner && !spawner->isPreventSpawnGasStation;
            if (spawner) spawner->isStopSpawnSegment = stops;
            if (stops) offsetCurrentDisplacement = v;
        }

        // While the spawner is stopped the distance stands still, which holds the run at its
        // checkpoint and keeps the vehicle's jump aside during the cutscene from being counted.
        if (!(spawner && spawner->isStopSpawnSegment) && vehicleTransform) {
            const float x = vehicleTransform->position().x;
            // With a base of 250 and a start at x = 10, a vehicle at x = 110 has come 350.
            currentDisplacement = offsetCurrentDisplacement + std::fabs(std::fabs(x) - initialPosition);
        }

        // On the last 50 units before a checkpoint, from 200 to just under 250 on a track of 1000,
        // the gas station is announced and the spawner may place it. This runs after the distance
        // is updated, so it looks at this tick's value, while the checkpoints above use the
        // previous one.
        for (int k = 0; k < 3; ++k) {
            const float ck = checkPointDisplacements[k];
            if (currentDisplacement >= ck - 50 && currentDisplacement < ck) {
                SetActive(GasStationText, true);
                if (spawner) spawner->isPreventSpawnGasStation = false;
            }
        }

        // The boss comes 15 units after the third checkpoint, at 765 on a track of 1000.
        // isReachedBoss is set first and lets this happen once.
        if (currentDisplacement >= c3 + 15 && !isReachedBoss) {
            isReachedBoss = true;
            if (isUseCutSceneWhenBossApear) {
                PlayBossAppear_Cutscene();
            } else {
                // Placed before it is made active, so the boss is first seen on the ground ahead
                // of the vehicle. In the cutscene branch EndBossCutscene does the same at the end.
                PlaceBossOnTrack(vehicleTransform ? vehicleTransform->position().x : 0.0f);
                SetActive(BossObject, true);
            }
        }
    }

    // 5. HUD.
    destinationFactorValue = destinationX != 0 ? currentDisplacement / destinationX : 0.0f;
    ShowFixed(currentDisplacementText, currentDisplacement, 0);
    ShowInt(currentFuelAmountText, FuelAsInt(Fuel()));
    // Uses the destinationFactorValue just computed, so it must stay below that line.
    displacementBarHandler();
    ShowInt(coinCountText, coinCount);

    // 6. Speed mode.
    if (vc && vc->isEnterInstantMode) {
        SetActive(FastTrailLinesFX, true);
        Entity* tile = SpeedModeTile.get();
        // The flag lets the entry effect run once and not on every tick of the mode. The title is
        // made active before its effect is restarted, as both live on the same entity.
        if (!isShowSpeedModeTitle && tile && !tile->activeInHierarchy()) {
            isShowSpeedModeTitle = true;
            tile->SetActive(true);
            Restart(speedModeTitleEffect, "1");
        }
        // A negative duration is not shown; the label keeps its last figure.
        if (vc->instantModeDuration >= 0) ShowFixed(timeSpeedMode, vc->instantModeDuration, 2);
    } else {
        SetActive(FastTrailLinesFX, false);
        // The same flag makes the exit effect run on the first tick after the mode and not on the
        // later ones.
        if (isShowSpeedModeTitle) {
            isShowSpeedModeTitle = false;
            Restart(speedModeTitleEffect, "2");
        }
    }

    // 7. Combo.
    if (!isShowCombo && comboValue >= 2) {
        // The title comes on at the second hit of a combo. ShutDownCombo clears the flag, so the
        // next combo announces itself again.
        isShowCombo = true;
        SetActive(ComboTitle, true);
        Restart(ComboTitleEffect, "1");
    }
    if (isShowCombo && comboValue > 1) ShowInt(comboValueText, comboValue);

    // The boss's figures for the report, kept once it has gone: the boss leaves only when killed.
    if (ts::BossHealth* boss = BossHealth.get()) {
        // An inactive boss is still waiting for its entrance, so its figures are not taken yet.
        // Health below 0 is kept as 0.
        if (boss->entity().activeInHierarchy()) {
            bossHealthSeen_ = std::max(0.0f, boss->BossCurrentHealth);
            bossMaxHealthSeen_ = boss->BossStartHealth;
        }
    } else if (bossHealthSeen_ > 0) {
        // A boss seen alive and now gone is dead, so the report gets 0 and not the last health
        // read. One that was never seen keeps its negative mark and is reported as null.
        bossHealthSeen_ = 0;
    }

    // 8. End of the boss cutscene.
    if (isInCutScene) {
        // With no director there is nothing to wait for, and the cutscene can end in the same tick
        // that started it. Without this test the vehicle would stay frozen away from the track.
        CutscenePlayer* director = CutSceneDirector.get();
        if (!director || !director->isPlaying()) EndBossCutscene();
    }
}

void GameManager::HandleDeviceKeys() {
    // Escape (and a controller's Start) pause the run; the open panels' own navigators take the
    // keys while they are up.
    if (PanelNavigator::AnyOpen()) return;
    const bool esc = Input::GetKeyDown(escapeKey_) || PanelNavigator::ControllerDown(ControllerButton::Start);
    // The order of the test matters: Consume is asked only after a real key press, so an idle tick
    // does not use up anything.
    if (esc && PanelNavigator::Consume()) PauseGame();
}

void GameManager::WriteReport(nlohmann::json& out) const {
    out["currentDisplacement"] = currentDisplacement;
    out["coinCount"] = coinCount;
    out["totalCoinsCollected"] = totalCoinsCollected;
    out["totalFlips"] = totalFlips;
    out["totalKillCount"] = totalKillCount;
    out["currentFuelValue"] = Fuel();
    out["fuelTank"] = Tank();
    out["currentHealth"] = Health();
    // Just one flag is set at a time, so this gives the last checkpoint passed in this scene, or 0
    // before the first.
    out["checkpoint"] = cP3 ? 3 : cP2 ? 2 : cP1 ? 1 : 0;
    out["isReachedBoss"] = isReachedBoss;
    out["outcome"] = outcome();
    out["resultsShown"] = levelCompleted;
    out["combo"] = comboValue;
    // Null tells a run that has not met its boss from one whose boss is at 0 health.
    if (bossHealthSeen_ >= 0) {
        out["bossHealth"] = bossHealthSeen_;
        out["bossMaxHealth"] = bossMaxHealthSeen_;
    } else {
        out["bossHealth"] = nullptr;
        out["bossMaxHealth"] = nullptr;
    }
    out["gameOverReason"] = gameOverReason();
    RunTally::Get().Write(out);
    // Three cases: a boss that has been met and still exists is read directly, one that has gone
    // is described from what NoteBossDeath kept, and otherwise the entry is null. A boss standing
    // unused in the scene before its entrance falls in the last case.
    if (Entity* boss = BossObject.get(); boss && isReachedBoss) {
        const Vec3 p = boss->position();
        out["boss"] = {{"x", p.x}, {"y", p.y}, {"active", boss->activeInHierarchy()}};
        WriteBossReport(*boss, world(), out["boss"]);
    } else if (bossDead_) {
        out["boss"] = {{"name", deadBossName_}, {"x", deadBossAt_.x}, {"y", deadBossAt_.y}, {"active", false},
                       {"state", "dead"}, {"enemiesAlive", CountLivingEnemies(world())}};
    } else {
        out["boss"] = nullptr;
    }
}

const char* GameManager::gameOverReason() const {
    switch (endReason_) {
        case EndReason::OutOfFuel: return "fuel";
        case EndReason::Wrecked: return "wrecked";
        case EndReason::Fell: return "fell";
        case EndReason::None: break;
    }
    // An empty string while no game over has begun.
    return "";
}

const char* GameManager::outcome() const {
    // Says "passed" from the moment the pass begins, some seconds before the results panel. The
    // report's resultsShown tells when the panel itself is up.
    if (levelPassStarted_) return "passed";
    if (gameOverPending_) return "gameOver";
    return "playing";
}

// ---- HUD and feedback -------------------------------------------------------------------

void GameManager::displacementBarHandler() {
    // The factor is held within 0..1, so the bar stops at the destination when the vehicle drives
    // past it. At 250 of 1000 the factor is 0.25 and the bar stands at 250.
    if (Slider* s = displacementSlider.get())
        s->SetValue(mathf::Lerp(0.0f, destinationX, mathf::Clamp01(destinationFactorValue)));
}

void GameManager::displacementBarColorHandler() {
    Slider* s = displacementSlider.get();
    Image* img = displacementSliderImage.get();
    if (!s || !img) return;
    // An unset maximum gives the gradient's first colour instead of a division by zero.
    const float t = s->maxValue != 0 ? s->GetValue() / s->maxValue : 0.0f;
    img->SetColor(distanceBarGradient.Evaluate(t));
}

void GameManager::CoinCounter(int amount) {
    // The balance grows by the coin's worth while the results count pickups: a coin worth 5 adds 5
    // here and 1 to the total below.
    coinCount += amount;
    totalCoinsCollected += 1;
}

void GameManager::AddCombo() {
    RestartAll(comboValueEffect);
    // Update reads this count and brings the title on once it reaches 2, so a single hit shows no
    // title.
    comboValue += 1;
}

void GameManager::ShutDownCombo() {
    comboValue = 0;
    // Update tests this flag before showing the title; left set, it would keep the next combo from
    // playing its entry.
    isShowCombo = false;
    Restart(ShutdownEffect, "1");
    Restart(ComboTitleEffect, "2");
}

void GameManager::ResetTimeSpeedModeEffect() {
    if (VehicleController* vc = vehicleController.get()) RestartAll(vc->shieldEffect);
    Play(CompleteInstanceEffect);
    RestartAll(timeSpeedMoedeEffect);
}

void GameManager::PlayerDamagedFading() {
    // The overlay has to be active before the restart, because its effect is a component of that
    // same entity.
    SetActive(DamageFading, true);
    RestartAll(PlayerDamagedEffect);
}

void GameManager::DarkFadingActive() { StartSequence(DarkFadingSequence()); }
void GameManager::LightFadingActive() { StartSequence(LightFadingSequence()); }

Sequence GameManager::DarkFadingSequence() {
    // Real time: the restart at the last checkpoint fades in over the gas-station panel, which
    // holds the game at time scale 0.
    SetActive(DarkFading, true);
    co_await WaitReal(1.5f);
    SetActive(DarkFading, false);
}

Sequence GameManager::LightFadingSequence() {
    SetActive(LightFading, true);
    // Counted in game time, unlike the dark fade: if the world is held at time scale 0 in between,
    // the overlay stays until it runs again.
    co_await Wait(0.8f);
    SetActive(LightFading, false);
}

void GameManager::PlayFastFlashEffect() { Play(FastFlashFX); }
void GameManager::PlayFastFlashVerticalEffect() { Play(FastFlashFxVertical); }

void GameManager::PlayCameraShake() {
    if (Prefs::Get().GetBool(keys::ScreenShakeOff, false)) return;  // the player's setting
    if (CameraImpulseSource* src = cameraImpulseSource.get()) src->GenerateImpulse();
}

void GameManager::zoomOutCamera(int Time) { StartSequence(ZoomOutSequence(static_cast<float>(Time))); }

Sequence GameManager::ZoomOutSequence(float seconds) {
    // Waits in game time and then sets the size in one step; the gradual zoom in Update works on
    // the follow offset instead.
    co_await Wait(seconds);
    if (FollowCamera* cam = vCam.get()) cam->SetOrthographicSize(7.9f);
}

// ---- boss -------------------------------------------------------------------------------

void GameManager::PlayBossAppear_Cutscene() {
    // From here Update watches for the end of the cutscene and FightOn answers false.
    isInCutScene = true;
    VehicleController* vc = vehicleController.get();
    if (vehicleTransform) vehicleTransform->SetPosition(Vec3{500, 500, 0});
    if (RigidBody* body = vc ? vc->rb.get() : nullptr) {
        // Kinematic and frozen, the vehicle stays where it was put instead of falling.
        // EndBossCutscene undoes both.
        body->SetKinematic(true);
        body->SetConstraints(RigidbodyConstraints::FreezeAll);
    }
    if (!BossAppearCutscene)
        Log::Error("GameManager: isUseCutSceneWhenBossApear is set but BossAppearCutscene is empty; the boss comes out at once");
    SetActive(BossAppearCutscene, true);
    SetActive(UI_handeler, false);
    // This also stops the distance count in Update. Otherwise the move to x = 500 would be taken
    // for driving.
    if (LevelSpawner* s = levelSpawner.get()) s->isStopSpawnSegment = true;
}

void GameManager::SkipCutscene() {
    // A skip, whenever it comes, ends the cutscene as its last frame would: the boss HUD shown,
    // the vehicle at the same place, the boss in front of it. Only the dark fade is its own.
    if (!isInCutScene) return;
    DarkFadingActive();
    EndBossCutscene();
}

void GameManager::EndBossCutscene() {
    // Cleared first, so Update does not end the same cutscene again after a skip.
    isInCutScene = false;
    if (!bossAppeared_) BossAppear();  // skipped before the cutscene showed the boss
    SetActive(BossAppearCutscene, false);
    VehicleController* vc = vehicleController.get();
    RigidBody* body = vc ? vc->rb.get() : nullptr;
    if (body) {
        // Gives the body back to physics and clears its motion, so the vehicle starts the fight
        // from rest.
        body->SetKinematic(false);
        body->SetConstraints(RigidbodyConstraints::None);
        body->SetVelocity(Vec2{0, 0});
        body->SetAngularDrag(0);
        body->SetAngularVelocity(0);
    }
    // Play resumes at this fixed spot wherever the vehicle was before. The boss is placed from the
    // same x below, so the distance between the two is bossLeadDistance in each cutscene ending.
    const Vec3 parking{14, 2, 0};
    if (vehicleTransform) {
        vehicleTransform->SetPosition(parking);
        vehicleTransform->SetRotation(0);
    }
    if (body) {
        // The body takes the place at once, whatever the vehicle's own step does this tick.
        body->SetPosition(parking.xy());
        body->SetRotation(0);
    }
    PlaceBossOnTrack(parking.x);
    SetActive(BossObject, true);
    // Lets the spawner and the distance count go on. It comes after the vehicle is back on the
    // track, so the faraway cutscene position is not measured.
    if (LevelSpawner* s = levelSpawner.get()) s->isStopSpawnSegment = false;
    SetActive(UI_handeler, true);
}

void GameManager::PlaceBossOnTrack(float vehicleX) {
    if (Entity* boss = BossObject.get()) PlaceBossAhead(*boss, vehicleX);
}

void GameManager::PlaceBossAhead(Entity& bossEntity, float vehicleX) const {
    // In front of the vehicle, standing on the ground found below that spot.
    Entity* boss = &bossEntity;
    const float x = vehicleX + bossLeadDistance;
    Vec3 p = boss->position();
    p.x = x;
    // The ray starts 60 above the boss and reaches down 200: for a boss at y = 2 it covers 62 to
    // -138. Other layers and triggers are left out, so a vehicle or a pickup zone at that spot is
    // not taken for ground.
    const LayerMask ground = LayerMask::GetMask({"Ground"});
    if (RaycastHit hit = Physics::Raycast(Vec2{x, p.y + 60}, Vec2{0, -1}, 200, ground, QueryTriggers::Ignore))
        p.y = hit.point.y;
    else
        Log::Warning("GameManager: no ground under the boss at x = " + std::to_string(x) + "; it keeps its height");
    boss->SetPosition(p);
}

void GameManager::NoteBossDeath() {
    // Has to be called while the boss entity still exists, since its name and place are read from
    // it. After that WriteReport relies on the copies.
    const Entity* boss = BossObject.get();
    if (!boss) return;
    bossDead_ = true;
    deadBossAt_ = boss->position();
    // The member BossHealth hides the type of the same name inside this class, hence the ts::
    // prefix.
    const ts::BossHealth* h = boss->GetComponentInChildren<ts::BossHealth>(true);
    deadBossName_ = h && !h->reportName.empty() ? h->reportName : boss->name();
}

// True from the boss's entrance until the vehicle dies, an outcome begins or a gas station is
// reached. The cutscene does not count as fighting, and a scene without a vehicle has no fight.
bool GameManager::FightOn() const {
    const VehicleController* vc = vehicleController.get();
    return isReachedBoss && !isInCutScene && vc && !vc->playerDead && !gameOverPending_ && !levelPassStarted_ &&
           !gasStationReached;
}

// Listed in Describe, so a cutscene can call it at the right moment. bossAppeared_ then tells
// EndBossCutscene that it need not be done again.
void GameManager::BossAppear() {
    bossAppeared_ = true;
    SetActive(BossObject, true);
    if (TweenPreset* t = DisplacementBar_DisappearEffect.get()) t->DOPlay();
    SetActive(BossPanel, true);
}

// ---- controls ---------------------------------------------------------------------------

void GameManager::VehicleJump() {
    if (VehicleController* vc = vehicleController.get()) vc->JumpByAnimator();
}
void GameManager::VehicleFlip() {
    if (VehicleController* vc = vehicleController.get()) vc->Flip();
}
void GameManager::VehicleStopFlip() {
    if (VehicleController* vc = vehicleController.get()) vc->StopFlip();
}

// ---- outcomes ---------------------------------------------------------------------------

void GameManager::OnLevelPassed() {
    // Once the pass has begun a second call would pay the reward twice; once the game-over panel
    // is up the run has ended the other way.
    // One outcome per run: a game over already under way (the 1.8 s before its panel) wins.
    if (levelCompleted || levelPassStarted_ || gameOverPending_) return;
    // Set before the sequence starts, not inside it, so a second call or a GameOver in the same
    // tick is already refused.
    levelPassStarted_ = true;
    StartSequence(LevelPass_Proccess());
}

Sequence GameManager::LevelPass_Proccess() {
    int rewardAmount = 0;
    // Passing Level2 gives 3. Replaying Level1 with 3 levels open gives 2 here, but
    // StorePlayerData writes just a higher count, so the saved 3 stays.
    if (levelsUnlocked <= 4 && !isBossArena) levelsUnlocked = currentLevel + 1;
    const std::string& scene = world().activeScene();
    if (isBossArena) {
        // A practice fight pays nothing.
    } else if (auto it = rewardsDirectory.find(scene); it != rewardsDirectory.end()) {
        rewardAmount = it->second;
    } else {
        Log::Error("GameManager.levelConfigs has no entry for \"" + scene + "\"; the level pass pays no reward");
    }
    // Added at once, so the HUD shows the new balance during the slow motion. It reaches the save
    // store a few seconds later, with StorePlayerData below.
    coinCount += rewardAmount;

    // The waits run in real time, so half speed does not stretch them: 1 s slow and 3.5 s at
    // normal speed, 4.5 s in all before the results.
    world().SetTimeScale(0.5f);
    SetActive(BustedPanel, true);
    co_await WaitReal(1.0f);

    world().SetTimeScale(1);
    co_await WaitReal(3.5f);

    SetActive(BustedPanel, false);
    // Marks the results panel as up, a later moment than levelPassStarted_.
    levelCompleted = true;
    SetActive(levelCompleteUI, true);
    if (SoundManager* sm = soundManager.get()) sm->PlayWinSound();
    SetActive(gameplayCanvas, false);

    ShowInt(coinText_Win, totalCoinsCollected);
    ShowInt(flipText_Win, totalFlips);
    ShowInt(killText_Win, totalKillCount);
    ShowInt(coinCountText, coinCount);
    ShowInt(coinRewardCount_Win, rewardAmount);

    world().SetTimeScale(0);

    // A saved health of 0 would be read as full health by LoadPlayerData, and fuel of 0.6 would be
    // cut to 0 on saving. Raising both to at least 1 before the save lets the next level start
    // with what was really left.
    if (Health() <= 0) SetHealth(1);
    if (Fuel() < 1) SetFuel(1);

    // A practice fight leaves the profile as it was.
    if (!isBossArena) StorePlayerData();

    const Ref<Entity>* panels[4] = {&boss1UnlockPanel, &boss2UnlockPanel, &boss3UnlockPanel, &boss4UnlockPanel};
    int boss = 0;
    // Takes exactly "Boss1" to "Boss4". "Boss2" gives 2 and shows the second panel, while any
    // other name leaves 0 and no unlock is announced.
    if (_bossName.size() == 5 && _bossName.compare(0, 4, "Boss") == 0 && _bossName[4] >= '1' && _bossName[4] <= '4')
        boss = _bossName[4] - '0';
    if (boss) {
        for (int i = 0; i < 4; ++i) SetActive(*panels[i], i == boss - 1);
        // Makes the next and home buttons open the unlock panel instead of leaving.
        newWeaponUnlocked = true;
    } else {
        SetActive(newWeaponUnlockPanel, false);
        newWeaponUnlocked = false;
    }
}

void GameManager::NextButtonBehaviour() {
    // The flag is not cleared here, so with a weapon to show this button opens the panel however
    // often it is pressed. ContinueButtonBehaviour does not look at the flag and is the way on to
    // the map.
    if (newWeaponUnlocked) {
        SetActive(newWeaponUnlockPanel, true);
        return;
    }
    if (!world().SceneExists("Map")) {
        LoadSceneByName("Map");  // reports the missing scene; the panel stays up
        return;
    }
    if (ActiveSelf(newWeaponUnlockPanel)) SetActive(newWeaponUnlockPanel, false);
    SetActive(levelCompleteUI, false);
    LoadSceneByName("Map");
}

void GameManager::ContinueButtonBehaviour() {
    // The scene is looked up before the panel is hidden, or a missing map would leave the player
    // with an empty screen.
    if (!world().SceneExists("Map")) {
        LoadSceneByName("Map");
        return;
    }
    SetActive(levelCompleteUI, false);
    LoadSceneByName("Map");
}

void GameManager::OnHome() {
    // The unlock panel comes before the way home as well, so the player sees the new weapon
    // whichever button is pressed.
    if (newWeaponUnlocked) {
        SetActive(newWeaponUnlockPanel, true);
        return;
    }
    // As with the map, a missing scene is reported by the load call and the panel stays up.
    if (!world().SceneExists("HomeScene")) {
        LoadSceneByName("HomeScene");
        return;
    }
    if (ActiveSelf(newWeaponUnlockPanel)) SetActive(newWeaponUnlockPanel, false);
    SetActive(levelCompleteUI, false);
    LoadSceneByName("HomeScene");
}

void GameManager::GameOver() {
    // The vehicle asks on every tick of an empty tank and on every death: one panel, opened
    // 1.8 s after the first call. A level already being passed, or a vehicle already at the gas
    // station, does not end in a game over.
    if (levelPassStarted_ || gameOverPending_ || gasStationReached) return;
    gameOverPending_ = true;
    // The last frame of the run proper. WhatHitMe measures its stretch back from here and not from
    // the later moment when the panel opens.
    endFrame_ = world().time().frameCount;
    VehicleController* vc = vehicleController.get();
    // A dead vehicle with no health left was wrecked, and one that died with health left fell. If
    // it is not dead, the empty tank ended the run.
    if (vc && vc->playerDead) endReason_ = Health() <= 0 ? EndReason::Wrecked : EndReason::Fell;
    else endReason_ = EndReason::OutOfFuel;
    if (vc && vc->playerDead) ShowWreckedHealth();
    StartSequence(GameOverProcess());
}

void GameManager::ShowWreckedHealth() {
    // The wreck's health bar is hidden; what is left of the chip reads as an empty bar.
    VehicleController* vc = vehicleController.get();
    // The caller has made sure that there is a vehicle; it is used here without a test.
    const float full = static_cast<float>(vc->startHealth);
    ConfigureSliders(vc->vehicleHealthHUD.get(), full, 0);
    ConfigureSliders(vc->vehicleHUDDamageFX.get(), full, 0);
    if (Text* t = vc->healthText.get()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "0/%d", vc->startHealth);
        t->SetText(buf);
    }
}

void GameManager::ShowHudHealth() {
    // The HUD's bar and label read the health the gas-station panel shows.
    VehicleController* vc = vehicleController.get();
    if (!vc) return;
    const int hp = Health();
    if (Slider* s = vc->vehicleHealthHUD.get()) s->SetValue(static_cast<float>(hp));
    if (Text* t = vc->healthText.get()) {
        // Room for the longest case: two ints of 11 characters, the slash and the closing zero
        // need 24.
        char buf[32];
        std::snprintf(buf, sizeof buf, "%d/%d", hp, vc->startHealth);
        t->SetText(buf);
    }
}

void GameManager::ShowShopReminder() {
    // The garage reminder goes with the game-over and gas-station panels, while the garage has
    // never been opened, and only in a game that has a garage to open.
    if (Prefs::Get().GetInt(keys::PlayTimeShop, 0) == 0 && world().SceneExists("VehicleAssemblyScene"))
        SetActive(ShopReminderUI, true);
}

Sequence GameManager::GameOverProcess() {
    // Counted in game time, so the world goes on moving behind the wreck. gameOverPending_ already
    // blocks PauseGame, so the pause panel cannot hold up this wait.
    co_await Wait(1.8f);
    gameOverShown_ = true;
    SetActive(gameOverUI, true);
    ShowShopReminder();
    if (Text* t = gameOverReasonText.get()) {
        t->SetText(endReason_ == EndReason::OutOfFuel ? "OUT OF FUEL"
                   : endReason_ == EndReason::Wrecked ? "WRECKED"
                                                      : "FELL");
    }
    if (ActiveSelf(fuelOutEffect)) SetActive(fuelOutEffect, false);
    SetActive(gameplayCanvas, false);
    if (SoundManager* sm = soundManager.get()) sm->PlayLoseSound();
    // No wait follows, so stopping the world here does not leave the sequence hanging.
    world().SetTimeScale(0);

    ShowInt(flipText_Lose, totalFlips);
    ShowInt(coinText_Lose, totalCoinsCollected);
    ShowInt(killText_Lose, totalKillCount);

    Slider* progress = progressSlider.get();
    Slider* bar = displacementSlider.get();
    // Both sliders were given the same range in Start, so the value can be copied as it is.
    if (progress && bar) progress->SetValue(bar->GetValue());
    if (Text* label = progressPercentageText_Lose.get()) {
        float pct = 0;
        // A bar at 250 of 1000 prints "25%". Without a slider, or with a range of 0, the label
        // reads "0%".
        if (progress && progress->maxValue != 0) pct = progress->GetValue() / progress->maxValue * 100.0f;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f%%", static_cast<double>(pct));
        label->SetText(buf);
    }
}

void GameManager::RestartAtLastCheckpoint() {
    DarkFadingActive();
    SetActive(gameplayCanvas, true);
    SetActive(gameOverUI, false);
    SetActive(pauseUI, false);

    int h = 0, f = 0;
    if (IsProfileNumber(activeProfileIndex)) {
        PrefStore& prefs = Prefs::Get();
        const char* coinKey = ProfileKey(activeProfileIndex, ProfileSuffix::CoinCount);
        // The stored coins can only grow here: with 100 stored and 140 in hand, 140 is written.
        // Coins picked up since the last save are thus kept, while health and fuel go back to
        // their saved values.
        if (prefs.GetInt(coinKey, 0) < coinCount) prefs.SetInt(coinKey, coinCount);
        h = prefs.GetInt(ProfileKey(activeProfileIndex, ProfileSuffix::HPValue), 0);
        f = prefs.GetInt(ProfileKey(activeProfileIndex, ProfileSuffix::FuelValue), 0);
    }

    if (currentDisplacement < checkPointDisplacements[0] && currentLevel == 1 && Health() == 100 && Fuel() == 100.0f) {
        RestartLevel();
        // Leaves at once, since the reload may already have destroyed this component; touching a
        // member after it would not be valid.
        return;
    }

    Entity* hpBar = nullptr;
    // hpBar stays null when the body type is outside 1..3, its picture is unset or the picture has
    // no "HPBar"; the bar is then skipped below.
    ShowVehiclePicture(&hpBar);

    SetFuel(LoadableFuel(f));
    SetHealth(h);
    ShowInt(currentFuelAmountText, FuelAsInt(Fuel()));
    ShowInt(coinCountText, coinCount);

    if (hpBar) ShowHealthBar(hpBar, h);
    // Reads Health(), so it has to follow SetHealth.
    ShowHudHealth();

    if (ActiveSelf(fuelOutEffect)) SetActive(fuelOutEffect, false);
    // The run continues from the gas-station panel, with the world held. While this panel is up
    // CanPause answers false, so the pause panel cannot open over it.
    SetActive(GasStationPanel, true);
    world().SetTimeScale(0);
}

void GameManager::ShowVehiclePicture(Entity** hpBar) {
    Entity* pics[3] = {smallVehicleObject.get(), mediumVehicleObject.get(), largeVehicleObject.get()};
    // Body types count from 1 and the array from 0: body 2 shows the second picture. For another
    // number nothing is switched, so the pictures stay as they were.
    Entity* shown = (vehicleBodyType >= 1 && vehicleBodyType <= 3) ? pics[vehicleBodyType - 1] : nullptr;
    if (shown) {
        shown->SetActive(true);
        for (Entity* p : pics)
            if (p && p != shown && p->activeSelf()) p->SetActive(false);
        *hpBar = shown->Find("HPBar");
    }
}

void GameManager::ShowHealthBar(Entity* hpBar, int health) {
    const int startHealth = vehicleController ? vehicleController->startHealth : 0;
    // The slider is found by being active and not by its name. If none is active, ConfigureSliders
    // gets null and does nothing.
    ConfigureSliders(FirstActiveSlider(hpBar), static_cast<float>(startHealth), static_cast<float>(health));
    // The labels are found by entity name, so renaming them in the scene would leave the numbers
    // unchanged without an error.
    if (Entity* e = hpBar->Find("CurrentHP"))
        if (Text* t = e->GetComponent<Text>()) t->SetNumber(static_cast<long long>(health));
    if (Entity* e = hpBar->Find("MaxHP"))
        if (Text* t = e->GetComponent<Text>()) t->SetNumber(static_cast<long long>(startHealth));
}

void GameManager::RestartLevel() {
    // A load requested outside a tick happens at once and takes this component with it.
    World& w = world();
    LoadSceneByName(w.activeScene());
    // Goes through the local reference, which is still valid when this object is gone. The panels
    // that lead here have left the time scale at 0.
    w.SetTimeScale(1);
}

void GameManager::LoadSceneByName(const std::string& name) {
    // The scene's own loader is preferred; a scene without one still loads through the static
    // call.
    if (SceneLoader* loader = _sceneLoader.get()) loader->LoadScene(name);
    else SceneLoader::Load(world(), name);
}

void GameManager::StorePlayerData() {
    const int p = activeProfileIndex;
    if (!IsProfileNumber(p)) return;
    PrefStore& prefs = Prefs::Get();
    const char* coinKey = ProfileKey(p, ProfileSuffix::CoinCount);
    const char* levelsKey = ProfileKey(p, ProfileSuffix::UnlockedLevelsCount);
    const char* checkpointsKey = ProfileKey(p, ProfileSuffix::UnlockedCheckpointsCount);
    const int storedCoins = prefs.GetInt(coinKey, 0);
    const int storedLevels = prefs.GetInt(levelsKey, 0);
    const int storedCheckpoints = prefs.GetInt(checkpointsKey, 0);

    // Coins, levels and checkpoints are written just when they are higher than the stored ones, so
    // replaying an early level cannot take progress away. Fuel and health further down are
    // overwritten, because they may go down.
    if (storedCoins < coinCount) prefs.SetInt(coinKey, coinCount);
    if (storedLevels < levelsUnlocked) {
        prefs.SetInt(levelsKey, levelsUnlocked);
        // A newly opened level brings its own length, which the next Start reads as its target.
        // Passing the fifth level gives 6, which has no length, and the old one stays.
        if (levelsUnlocked >= 1 && levelsUnlocked <= 5)
            prefs.SetInt(keys::LevelDestination, prefs.GetInt(LevelLengthKey(levelsUnlocked), 0));
    }
    if (storedCheckpoints < checkpointsUnlocked) prefs.SetInt(checkpointsKey, checkpointsUnlocked);

    // Saved as the HUD shows it: 57.9 is stored as 57.
    prefs.SetInt(ProfileKey(p, ProfileSuffix::FuelValue), FuelAsInt(Fuel()));
    prefs.SetInt(ProfileKey(p, ProfileSuffix::HPValue), Health());
    // Tells LoadPlayerData that the saved health is real; without it the next run would begin at
    // full health.
    prefs.SetBool(ProfileKey(p, ProfileSuffix::GameStarted), true);
}

bool GameManager::CanPause() const {
    // An open pause panel refuses too, so losing focus while paused does not play the sound or
    // stop the world a second time.
    return !levelPassStarted_ && !gameOverPending_ && !ActiveSelf(pauseUI) && !ActiveSelf(GasStationPanel);
}

void GameManager::PauseGame() {
    // While an outcome or the gas station holds the game, its own timing owns the time scale.
    if (!CanPause()) return;
    SetActive(pauseButton, false);
    SetActive(pauseUI, true);
    if (SoundManager* sm = soundManager.get()) sm->PlayShowPanelSFX();
    world().SetTimeScale(0);
}

void GameManager::ResumeGame() {
    if (SoundManager* sm = soundManager.get()) sm->PlayShowPanelSFX();
    // Starts time without looking at the state, so it belongs to the pause panel. Called over the
    // game-over or gas-station panel, it would set the held world moving.
    world().SetTimeScale(1);
    SetActive(pauseButton, true);
    SetActive(pauseUI, false);
}

void GameManager::WatchReplay() {
    if (ReplayRequest::watching()) return;
    if (SoundManager* sm = soundManager.get()) sm->PlayShowPanelSFX();
    ReplayRequest::Ask();
}

void GameManager::WhatHitMe() {
    // Needs a game over, because endFrame_ and endReason_ are set there. During a replay a further
    // request is ignored.
    if (ReplayRequest::watching() || !gameOverPending_) return;
    if (SoundManager* sm = soundManager.get()) sm->PlayShowPanelSFX();
    const Time& t = world().time();
    const double tick = t.TickSeconds();
    LookBack look;
    // Turns seconds into ticks, and the added 0.5 rounds to the nearest: 3 s at 0.02 s a tick are
    // 150. Frame numbers are unsigned, so the subtraction below is made just when the run is
    // longer than the span; otherwise it would wrap to a huge number.
    const uint64_t span = static_cast<uint64_t>(kLookBackSeconds / tick + 0.5);
    // The stretch lies inside this scene: a gas station's reload began a new one.
    look.from = std::max(endFrame_ > span ? endFrame_ - span : 0, sceneStartFrame_ + 1);
    // Runs a little past the end, so the last blow is not cut off.
    look.to = endFrame_ + static_cast<uint64_t>(kLookBackAfter / tick + 0.5);
    look.rate = kLookBackRate;
    if (endReason_ == EndReason::Wrecked) {
        // The hits are stored newest first, so if the targets run out the older ones are left out.
        // A hit before the stretch, or one without a known source, cannot be pointed at and is
        // skipped.
        for (int i = 0; i < hitCount_ && look.targetCount < LookBack::kMaxTargets; ++i)
            if (hits_[static_cast<size_t>(i)].frame >= look.from && hits_[static_cast<size_t>(i)].serial != 0)
                look.targets[look.targetCount++] = hits_[static_cast<size_t>(i)].serial;
        // The newest hit gives the caption its name.
        const char* what = hitCount_ > 0 ? hits_[0].what : "SOMETHING";
        std::snprintf(look.caption, sizeof look.caption, "WRECKED BY %s", what);
    } else {
        std::snprintf(look.caption, sizeof look.caption, "%s: THE LAST %g SECONDS",
                      endReason_ == EndReason::OutOfFuel ? "OUT OF FUEL" : "FELL", static_cast<double>(kLookBackSeconds));
    }
    ReplayRequest::AskLookBack(look);
}

void GameManager::NoteHit(Entity* source) {
    Hit h;
    h.frame = world().time().frameCount;
    // Serial 0 stands for an unknown source. Entries are matched by serial, so all unknown hits
    // share one entry.
    h.serial = source ? source->serial() : 0;
    h.what = source ? DescribeHitSource(*source) : "SOMETHING";
    h.source = source;
    // The same source again moves to the front; the oldest falls off.
    int at = hitCount_ < static_cast<int>(hits_.size()) ? hitCount_ : static_cast<int>(hits_.size()) - 1;
    for (int i = 0; i < hitCount_; ++i)
        if (hits_[static_cast<size_t>(i)].serial == h.serial) {
            at = i;
            break;
        }
    // Moves the entries in front of the free place back by one. With A, B, C stored, a hit from C
    // gives C, A, B; a hit from D in a list full at three gives D, A, B.
    for (int i = at; i > 0; --i) hits_[static_cast<size_t>(i)] = hits_[static_cast<size_t>(i - 1)];
    hits_[0] = h;
    // The count grows just for a new source while there is room. For a repeated source, or in a
    // full list, the place lies below the count.
    if (at == hitCount_) ++hitCount_;
}

const char* GameManager::DescribeHitSource(const Entity& source) {
    static const TagId bossTag = TagNames::Intern("Boss");
    // A shot is named by its template; a part of the boss or an obstacle by what carries it.
    struct Named {
        const char* prefix;
        const char* words;
    };
    // Matched by the start of the name, so a shot whose name has something added at the end is
    // still recognised.
    static constexpr Named kShots[] = {
        {"Shot_BossShell", "THE BOSS'S SHELL"}, {"Shot_BossBomb", "THE BOSS'S BOMB"},
        {"Shot_BossRocket", "THE BOSS'S ROCKET"}, {"Shot_EnemyBullet", "AN ENEMY BULLET"},
        {"Shot_EnemyBomb", "AN ENEMY BOMB"},     {"Shot_EnemyRocket", "AN ENEMY ROCKET"},
        {"Shot_BossWave", "THE BOSS'S SHOCK WAVE"}, {"Shot_BossMine", "THE BOSS'S MINE"},
    };
    // Climbs from the entity that hit towards the root and stops at the first match, so the
    // nearest answer wins: a shell attached below the boss is called the shell, not the boss.
    for (const Entity* e = &source; e; e = e->parent()) {
        for (const Named& n : kShots)
            if (e->name().starts_with(n.prefix)) return n.words;
        if (e->CompareTag(bossTag) || e->GetComponent<ts::BossHealth>()) return "THE BOSS";
        if (const Obstacle* o = e->GetComponent<Obstacle>()) return o->isMovingEnemy ? "AN ENEMY" : "AN OBSTACLE";
    }
    // Reached when neither the source nor a parent of it is a known shot, a boss or an obstacle.
    return "A HAZARD";
}

void GameManager::OpenSettings() {
    if (SoundManager* sm = soundManager.get()) sm->PlayShowPanelSFX();
    SetActive(settingsPanel, true);
    // Hides the contents of the pause panel but not pauseUI itself. CanPause thus still sees an
    // open pause while the settings are up.
    SetActive(pauseUIChildHolder, false);
}

void GameManager::CloseSettings() {
    if (SoundManager* sm = soundManager.get()) sm->PlayShowPanelSFX();
    SetActive(settingsPanel, false);
    SetActive(pauseUIChildHolder, true);
}

// ---- content ----------------------------------------------------------------------------

void GameManager::Describe(Describer<GameManager>& d) {
    // The quoted names are the ones content uses to fill these members, so they have to match it
    // letter for letter. Changing one here means changing the scenes that set it.
    d.Field("vehicleHolder", &GameManager::vehicleHolder);
    d.Field("fuelOutEffect", &GameManager::fuelOutEffect);
    d.Field("vCam", &GameManager::vCam);
    // The level of an entry has to equal the scene's name, since LevelPass_Proccess looks the
    // reward up by it.
    d.Field("levelConfigs", &GameManager::levelConfigs);
    d.Field("displacementSlider", &GameManager::displacementSlider);
    d.Field("progressSlider", &GameManager::progressSlider);
    d.Field("distanceBarGradient", &GameManager::distanceBarGradient);
    d.Field("displacementSliderImage", &GameManager::displacementSliderImage);
    d.Field("currentDisplacementText", &GameManager::currentDisplacementText);
    d.Field("targetDestinationText", &GameManager::targetDestinationText);
    d.Field("currentFuelAmountText", &GameManager::currentFuelAmountText);
    d.Field("maxFuelLimitText", &GameManager::maxFuelLimitText);
    d.Field("gameplayCanvas", &GameManager::gameplayCanvas);
    d.Field("pauseButton", &GameManager::pauseButton);
    d.Field("pauseUI", &GameManager::pauseUI);
    d.Field("pauseUIChildHolder", &GameManager::pauseUIChildHolder);
    d.Field("coinCountText", &GameManager::coinCountText);
    d.Field("gameOverUI", &GameManager::gameOverUI);
    d.Field("ShopReminderUI", &GameManager::ShopReminderUI);
    d.Field("levelCompleteUI", &GameManager::levelCompleteUI);
    d.Field("settingsPanel", &GameManager::settingsPanel);
    d.Field("killText_Win", &GameManager::killText_Win);
    d.Field("flipText_Win", &GameManager::flipText_Win);
    d.Field("coinText_Win", &GameManager::coinText_Win);
    d.Field("coinRewardCount_Win", &GameManager::coinRewardCount_Win);
    d.Field("killText_Lose", &GameManager::killText_Lose);
    d.Field("flipText_Lose", &GameManager::flipText_Lose);
    d.Field("coinText_Lose", &GameManager::coinText_Lose);
    d.Field("progressPercentageText_Lose", &GameManager::progressPercentageText_Lose);
    d.Field("gameOverReasonText", &GameManager::gameOverReasonText);
    d.Field("FastTrailLinesFX", &GameManager::FastTrailLinesFX);
    d.Field("CompleteInstanceEffect", &GameManager::CompleteInstanceEffect);
    d.Field("SpeedModeTile", &GameManager::SpeedModeTile);
    d.Field("timeSpeedMode", &GameManager::timeSpeedMode);
    d.Field("timeSpeedMoedeEffect", &GameManager::timeSpeedMoedeEffect);
    d.Field("ComboTitle", &GameManager::ComboTitle);
    d.Field("comboValueText", &GameManager::comboValueText);
    d.Field("comboValueEffect", &GameManager::comboValueEffect);
    d.Field("ShutdownEffect", &GameManager::ShutdownEffect);
    d.Field("DamageFading", &GameManager::DamageFading);
    d.Field("BossObject", &GameManager::BossObject);
    d.Field("BossHealth", &GameManager::BossHealth);
    d.Field("isUseCutSceneWhenBossApear", &GameManager::isUseCutSceneWhenBossApear);
    d.Field("BossAppearCutscene", &GameManager::BossAppearCutscene);
    d.Field("DisplacementBar_DisappearEffect", &GameManager::DisplacementBar_DisappearEffect);
    d.Field("BossPanel", &GameManager::BossPanel);
    d.Field("UI_handeler", &GameManager::UI_handeler);
    // How far in front of the vehicle the boss is placed, along x; the height comes from the
    // ground found there.
    d.Field("bossLeadDistance", &GameManager::bossLeadDistance);
    // Makes the scene a practice fight: full fuel and health, the boss at once, no distance
    // measured, no reward and no save on winning.
    d.Field("isBossArena", &GameManager::isBossArena);
    d.Field("BustedPanel", &GameManager::BustedPanel);
    d.Field("GasStationPanel", &GameManager::GasStationPanel);
    d.Field("GasStationText", &GameManager::GasStationText);
    d.Field("levelSpawner", &GameManager::levelSpawner);
    d.Field("fuelUpCost", &GameManager::fuelUpCost);
    d.Field("costPerHP", &GameManager::costPerHP);
    d.Field("FullRepairCost", &GameManager::FullRepairCost);
    d.Field("smallVehicleObject", &GameManager::smallVehicleObject);
    d.Field("mediumVehicleObject", &GameManager::mediumVehicleObject);
    d.Field("largeVehicleObject", &GameManager::largeVehicleObject);
    d.Field("confirmFullRepairPopUP", &GameManager::confirmFullRepairPopUP);
    d.Field("confirmFuelUpPopUP", &GameManager::confirmFuelUpPopUP);
    d.Field("insufficientCoinsForFullRepairPopUP", &GameManager::insufficientCoinsForFullRepairPopUP);
    d.Field("insufficientCoinsForRepairPopUP", &GameManager::insufficientCoinsForRepairPopUP);
    d.Field("insufficientCoinsForFuelUpPopUP", &GameManager::insufficientCoinsForFuelUpPopUP);
    d.Field("fullHPPopUP", &GameManager::fullHPPopUP);
    d.Field("fullFuelTankPopUP", &GameManager::fullFuelTankPopUP);
    d.Field("boss1UnlockPanel", &GameManager::boss1UnlockPanel);
    d.Field("boss2UnlockPanel", &GameManager::boss2UnlockPanel);
    d.Field("boss3UnlockPanel", &GameManager::boss3UnlockPanel);
    d.Field("boss4UnlockPanel", &GameManager::boss4UnlockPanel);
    d.Field("newWeaponUnlockPanel", &GameManager::newWeaponUnlockPanel);
    d.Field("DarkFading", &GameManager::DarkFading);
    d.Field("LightFading", &GameManager::LightFading);
    d.Field("FastFlashFX", &GameManager::FastFlashFX);
    d.Field("FastFlashFxVertical", &GameManager::FastFlashFxVertical);
    d.Field("cameraImpulseSource", &GameManager::cameraImpulseSource);
    d.Field("_sceneLoader", &GameManager::_sceneLoader);
    d.Field("Player", &GameManager::Player);

    // A method listed here can be called by name from content, at a moment this class does not
    // choose. OnLevelPassed, GameOver and PauseGame therefore rely on their own checks and not on
    // the caller's.
    d.Method("LoadPlayerData", &GameManager::LoadPlayerData);
    d.Method("GetCurrentLevelIndex", &GameManager::GetCurrentLevelIndex);
    d.Method("displacementBarHandler", &GameManager::displacementBarHandler);
    d.Method("displacementBarColorHandler", &GameManager::displacementBarColorHandler);
    d.Method("CoinCounter", &GameManager::CoinCounter);
    d.Method("AddCombo", &GameManager::AddCombo);
    d.Method("ShutDownCombo", &GameManager::ShutDownCombo);
    d.Method("ResetTimeSpeedModeEffect", &GameManager::ResetTimeSpeedModeEffect);
    d.Method("PlayerDamagedFading", &GameManager::PlayerDamagedFading);
    d.Method("DarkFadingActive", &GameManager::DarkFadingActive);
    d.Method("LightFadingActive", &GameManager::LightFadingActive);
    d.Method("PlayFastFlashEffect", &GameManager::PlayFastFlashEffect);
    d.Method("PlayFastFlashVerticalEffect", &GameManager::PlayFastFlashVerticalEffect);
    d.Method("PlayCameraShake", &GameManager::PlayCameraShake);
    d.Method("PlayBossAppear_Cutscene", &GameManager::PlayBossAppear_Cutscene);
    d.Method("SkipCutscene", &GameManager::SkipCutscene);
    d.Method("BossAppear", &GameManager::BossAppear);
    d.Method("zoomOutCamera", &GameManager::zoomOutCamera);
    d.Method("VehicleJump", &GameManager::VehicleJump);
    d.Method("VehicleFlip", &GameManager::VehicleFlip);
    d.Method("VehicleStopFlip", &GameManager::VehicleStopFlip);
    d.Method("OnLevelPassed", &GameManager::OnLevelPassed);
    d.Method("NextButtonBehaviour", &GameManager::NextButtonBehaviour);
    d.Method("ContinueButtonBehaviour", &GameManager::ContinueButtonBehaviour);
    d.Method("OnHome", &GameManager::OnHome);
    d.Method("GameOver", &GameManager::GameOver);
    d.Method("RestartAtLastCheckpoint", &GameManager::RestartAtLastCheckpoint);
    d.Method("RestartLevel", &GameManager::RestartLevel);
    d.Method("StorePlayerData", &GameManager::StorePlayerData);
    d.Method("PauseGame", &GameManager::PauseGame);
    d.Method("ResumeGame", &GameManager::ResumeGame);
    d.Method("OpenSettings", &GameManager::OpenSettings);
    d.Method("WatchReplay", &GameManager::WatchReplay);
    d.Method("WhatHitMe", &GameManager::WhatHitMe);
    d.Method("CloseSettings", &GameManager::CloseSettings);
    d.Method("ReachGasStation", &GameManager::ReachGasStation);
    d.Method("ConfigureGasStationPanel", &GameManager::ConfigureGasStationPanel);
    d.Method("CalculateCheckpointValue", &GameManager::CalculateCheckpointValue);
    d.Method("DisplayPostRepairStats", &GameManager::DisplayPostRepairStats);
    d.Method("PromptRepairUI", &GameManager::PromptRepairUI);
    d.Method("RepairPerHP", &GameManager::RepairPerHP);
    d.Method("PromptFullRepairUI", &GameManager::PromptFullRepairUI);
    d.Method("FullRepairCar", &GameManager::FullRepairCar);
    d.Method("promptFuelUPUI", &GameManager::promptFuelUPUI);
    d.Method("RefillFuelTank", &GameManager::RefillFuelTank);
    d.Method("StoreRepairTransaction", &GameManager::StoreRepairTransaction);
    d.Method("StoreFuelUpTransaction", &GameManager::StoreFuelUpTransaction);
    d.Method("ExitGasStation", &GameManager::ExitGasStation);
}

}  // namespace ts

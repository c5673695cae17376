#pragma once
// The controller of one level scene ("Level1" .. "Level5"). Created first in the scene, it is
// what every other level component reaches through GameManager::current: the vehicle, the sound
// manager, the spawner, the boss, the camera shake and the run counters.
//
// Its life in a level:
//   OnCreate   current = this; time scale 1
//   Start      finds the vehicle, loads the active profile, sets up the HUD (the first tick)
//   Update     displacement, checkpoints, gas-station window, boss trigger, HUD (each tick)
// and the outcome operations: the level pass, game over, restart, pause, settings and the save
// of the run's progress, plus the gas-station service opened at each checkpoint.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "level/ColorGradient.h"
#include "level/TargetDestValues.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace ts {

class Entity;
class Slider;
class Text;
class Image;
class TweenPreset;
class ParticleEffect;
class FollowCamera;
class CameraImpulseSource;
class CutscenePlayer;
class SceneLoader;
class SoundManager;
class LoadPlayer;
class VehicleController;
class LevelSpawner;
class BossHealth;

class GameManager : public Component {
    TS_COMPONENT(GameManager)
public:
    // ---- statics ----
    // The controller of the loaded level (null outside a level).
    static GameManager* current;
    // Fuel added by one fuel pickup.
    static float fuelIncrementValue;
    // Sets a slider's maximum, minimum 0 and value, in that order.
    static void ConfigureSliders(Slider* slider, float maxHP, float value);

    // ---- fields, in the order the level designer sees them ----
    float destinationFactorValue = 0;
    Ref<LoadPlayer> vehicleHolder;
    Ref<Entity> fuelOutEffect;
    Ref<FollowCamera> vCam;
    Ref<FollowCamera> transposer;  // the part of vCam holding the depth offset (z zooms the view)
    std::vector<TargetDestValues> levelConfigs;
    Ref<Slider> displacementSlider;
    Ref<Slider> progressSlider;
    ColorGradient distanceBarGradient;
    Ref<Image> displacementSliderImage;
    Ref<Text> currentDisplacementText;
    Ref<Text> targetDestinationText;
    Ref<Text> currentFuelAmountText;
    Ref<Text> maxFuelLimitText;
    Ref<Entity> gameplayCanvas;
    Ref<Entity> pauseButton;
    Ref<Entity> pauseUI;
    Ref<Entity> pauseUIChildHolder;
    Ref<Text> coinCountText;
    Ref<Entity> gameOverUI;
    Ref<Entity> ShopReminderUI;
    Ref<Entity> levelCompleteUI;
    Ref<Entity> settingsPanel;
    Ref<Text> killText_Win;
    Ref<Text> flipText_Win;
    Ref<Text> coinText_Win;
    Ref<Text> coinRewardCount_Win;
    Ref<Text> killText_Lose;
    Ref<Text> flipText_Lose;
    Ref<Text> coinText_Lose;
    Ref<Text> progressPercentageText_Lose;
    // Why the run ended, on the game-over panel: "OUT OF FUEL", "WRECKED" or "FELL".
    Ref<Text> gameOverReasonText;
    Ref<SoundManager> soundManager;
    Ref<Entity> FastTrailLinesFX;
    Ref<ParticleEffect> CompleteInstanceEffect;
    Ref<Entity> SpeedModeTile;
    Ref<Text> timeSpeedMode;
    Ref<TweenPreset> timeSpeedMoedeEffect;
    Ref<Entity> ComboTitle;
    Ref<Text> comboValueText;
    Ref<TweenPreset> comboValueEffect;
    Ref<TweenPreset> ShutdownEffect;
    Ref<Entity> DamageFading;
    Ref<Entity> BossObject;
    Ref<ts::BossHealth> BossHealth;
    bool isUseCutSceneWhenBossApear = false;
    Ref<Entity> BossAppearCutscene;
    Ref<TweenPreset> DisplacementBar_DisappearEffect;
    Ref<Entity> BossPanel;
    Ref<Entity> UI_handeler;
    // How far ahead of the vehicle the boss stands, on the track, once the cutscene is over
    // (or when it comes out without one).
    float bossLeadDistance = 34;
    // A boss arena: the boss comes out on the first tick, the tank starts full (fuel and
    // health), there is no track to measure, and the pass saves nothing to the profile (no
    // coins, progress, fuel or health: a practice fight).
    bool isBossArena = false;
    Ref<Entity> BustedPanel;
    Ref<Entity> GasStationPanel;
    Ref<Entity> GasStationText;
    Ref<LevelSpawner> levelSpawner;
    int fuelUpCost = 0;
    float rescueFuelShare = 0.25f;
    int costPerHP = 0;
    int FullRepairCost = 0;
    Ref<Entity> smallVehicleObject;
    Ref<Entity> mediumVehicleObject;
    Ref<Entity> largeVehicleObject;
    Ref<Entity> confirmFullRepairPopUP;
    Ref<Entity> confirmFuelUpPopUP;
    Ref<Entity> insufficientCoinsForFullRepairPopUP;
    Ref<Entity> insufficientCoinsForRepairPopUP;
    Ref<Entity> insufficientCoinsForFuelUpPopUP;
    Ref<Entity> fullHPPopUP;
    Ref<Entity> fullFuelTankPopUP;
    Ref<Entity> boss1UnlockPanel;
    Ref<Entity> boss2UnlockPanel;
    Ref<Entity> boss3UnlockPanel;
    Ref<Entity> boss4UnlockPanel;
    Ref<Entity> newWeaponUnlockPanel;
    Ref<Entity> DarkFading;
    Ref<Entity> LightFading;
    Ref<ParticleEffect> FastFlashFX;
    Ref<ParticleEffect> FastFlashFxVertical;
    Ref<CameraImpulseSource> cameraImpulseSource;
    Ref<SceneLoader> _sceneLoader;

    // ---- run state ----
    bool isReachedBoss = false;
    float clampFuelValue = 0;
    float offsetCurrentDisplacement = 0;
    float lastCheckpointValue = 0;
    Ref<VehicleController> vehicleController;
    float currentDisplacement = 0;
    int totalFlips = 0;
    int totalKillCount = 0;
    Ref<Entity> Player;
    float targetDisplacement = 0;
    int vehicleBodyType = 0;
    int levelsUnlocked = 0;
    int currentLevel = 0;
    bool cP1 = false;
    bool cP2 = false;
    bool cP3 = false;
    std::string _bossName;
    bool gasStationReached = false;
    bool levelCompleted = false;
    bool isInCutScene = false;
    bool isShowSpeedModeTitle = false;
    bool isShowCombo = false;
    bool newWeaponUnlocked = false;
    int coinCount = 0;
    int totalCoinsCollected = 0;
    int checkpointsUnlocked = 0;
    int activeProfileIndex = 0;
    int comboValue = 0;
    float initialPosition = 0;
    float destinationX = 0;
    std::array<float, 3> checkPointDisplacements{0, 0, 0};
    Ref<Entity> vehicleTransform;
    std::map<std::string, int, std::less<>> rewardsDirectory;
    Ref<CutscenePlayer> CutSceneDirector;
    Ref<TweenPreset> ComboTitleEffect;
    Ref<TweenPreset> speedModeTitleEffect;
    Ref<TweenPreset> PlayerDamagedEffect;

    // ---- lifecycle ----
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void WriteReport(nlohmann::json& out) const override;

    // ---- the run ----
    void LoadPlayerData();
    // The fuel a run starts with from the saved `saved`: the saved fuel, except that an empty tank
    // (at most 1, where the engine stops) that the player has too few coins to fill here starts
    // with `rescueFuelShare` of the tank instead. Without it such a save could never move again:
    // every run would end at once and earn nothing.
    float StartingFuel(int saved) const;
    void GetCurrentLevelIndex();
    void displacementBarHandler();
    void displacementBarColorHandler();
    void CoinCounter(int amount);
    void AddCombo();
    void ShutDownCombo();
    void ResetTimeSpeedModeEffect();
    void PlayerDamagedFading();
    void DarkFadingActive();
    void LightFadingActive();
    void PlayFastFlashEffect();
    void PlayFastFlashVerticalEffect();
    void PlayCameraShake();
    void PlayBossAppear_Cutscene();
    void SkipCutscene();
    void BossAppear();
    void zoomOutCamera(int Time);

    // ---- controls: forwarded to the vehicle ----
    void VehicleJump();      // JumpByAnimator()
    void VehicleFlip();      // Flip()
    void VehicleStopFlip();  // StopFlip()

    // ---- outcomes ----
    void OnLevelPassed();
    // The boss is dying: its name and place are kept for the run report, which shows it "dead"
    // after its root is gone.
    void NoteBossDeath();
    // The boss fight is being fought: the boss is out and its entrance over, the tank neither
    // wrecked nor at a gas station, and neither the pass nor the game over under way.
    bool FightOn() const;
    // Puts the boss's body `boss` on the street bossLeadDistance ahead of x, as after its
    // entrance (a warning when there is no ground there).
    void PlaceBossAhead(Entity& boss, float vehicleX) const;
    void NextButtonBehaviour();
    void ContinueButtonBehaviour();
    void OnHome();
    void GameOver();
    void RestartAtLastCheckpoint();
    void RestartLevel();
    void StorePlayerData();
    void PauseGame();
    void ResumeGame();
    // WATCH REPLAY on the results and game-over panels: the run so far plays back, then the
    // panel is back as it was.
    void WatchReplay();
    // "What hit me" on the game-over panel: the last seconds before the end, slowly, from the
    // run's recording, with what dealt the last damage outlined; then the panel as it was.
    void WhatHitMe();
    // The frame the run's game over began on, or 0 while there is none.
    uint64_t gameOverFrame() const { return gameOverPending_ ? endFrame_ : 0; }
    // The tank took damage from `source` (null: unknown).
    void NoteHit(Entity* source);
    // A hit the tank took: the frame, the source's serial (Entity::serial) and what it was.
    struct Hit {
        uint64_t frame = 0;
        uint32_t serial = 0;
        const char* what = "";
        Ref<Entity> source;
    };
    // The last distinct sources that hurt the tank in this scene, most recent first.
    int hitCount() const { return hitCount_; }
    const Hit& hit(int i) const { return hits_[static_cast<size_t>(i)]; }
    // What a damage source is, in the words of the look back ("AN ENEMY BULLET", "THE BOSS").
    static const char* DescribeHitSource(const Entity& source);
    // How much of the run the look back shows, and how slowly.
    static constexpr float kLookBackSeconds = 3.0f;
    static constexpr float kLookBackAfter = 0.25f;  // and a moment past the end
    static constexpr float kLookBackRate = 0.4f;
    void OpenSettings();
    void CloseSettings();

    // ---- gas station ----
    void ReachGasStation();
    void ConfigureGasStationPanel();
    void CalculateCheckpointValue();
    void DisplayPostRepairStats();
    void PromptRepairUI();
    void RepairPerHP();
    void PromptFullRepairUI();
    void FullRepairCar();
    void promptFuelUPUI();
    void RefillFuelTank();
    void StoreRepairTransaction();
    void StoreFuelUpTransaction();
    void ExitGasStation();

    // "playing", "passed" or "gameOver".
    const char* outcome() const;
    // Why the run is ending: "" while it is not, else "fuel", "wrecked" or "fell".
    const char* gameOverReason() const;

    // Fuel as it is shown and saved: truncated toward zero and kept within the int range.
    static int FuelAsInt(float fuel);

    static void Describe(Describer<GameManager>& d);

private:
    Sequence LevelPass_Proccess();
    Sequence GameOverProcess();
    Sequence DarkFadingSequence();
    Sequence LightFadingSequence();
    Sequence ZoomOutSequence(float seconds);
    void LoadSceneByName(const std::string& name);
    void ShowVehiclePicture(Entity** hpBar);
    void ShowHealthBar(Entity* hpBar, int health);
    void HandleDeviceKeys();
    bool CanPause() const;
    void EndBossCutscene();
    void PlaceBossOnTrack(float vehicleX);
    void ShowShopReminder();
    void ShowWreckedHealth();
    void ShowHudHealth();

    bool levelPassStarted_ = false;
    // The boss's health as last seen in play, for the run report (-1: the boss has not appeared).
    float bossHealthSeen_ = -1;
    float bossMaxHealthSeen_ = 0;
    bool bossDead_ = false;
    std::string deadBossName_;
    Vec3 deadBossAt_{0, 0, 0};
    bool gameOverPending_ = false;
    uint64_t sceneStartFrame_ = 0;
    uint64_t endFrame_ = 0;  // when the game over began
    std::array<Hit, 3> hits_{};
    int hitCount_ = 0;
    bool gameOverShown_ = false;
    bool bossAppeared_ = false;
    enum class EndReason { None, OutOfFuel, Wrecked, Fell };
    EndReason endReason_ = EndReason::None;
    int focusListener_ = -1;
    int escapeKey_ = -1;
};

}  // namespace ts

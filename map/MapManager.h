#pragma once
// The world map's controller ("Map"): reads a summary of the active profile, opens the levels and
// checkpoints the profile has reached, fills each location's progress bar, puts the vehicle
// marker at the furthest point reached, animates the newest level's title, hands the chosen
// level or checkpoint to the level scene through "LevelDestination" and "Checkpoint", and offers
// the map's own repair and refuel for coins.
//
// Its life on the map:
//   Start   load the summary, set up the map, the service panel and the marker, animate the title
//   Update  keeps a pin the keyboard or controller focuses in view
// Every visit rebuilds everything from the saved data; choosing a level or checkpoint writes its
// keys at once, and the play button only loads the scene.
//
// Saved data the game cannot have written (a level count beyond five, a checkpoint count beyond
// fifteen or below zero, health above the body's maximum) is shown as the nearest sane value and
// logged; the saved value itself is left as it is until the game raises it.

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class Entity;
class Text;
class Image;
class Button;
class TweenPreset;
class SceneLoader;
class PanelNavigator;
class MapPin;

class MapManager : public Component {
    TS_COMPONENT(MapManager)
public:
    static constexpr int kLevels = 5;
    static constexpr int kCheckpoints = 15;

    // ---- the profile summary (first tick) ----
    int _ActiveProfile = 0;
    int vehicleType = 0;
    int maxHP = 0;
    int fuelTank = 0;
    int levelsUnlocked = 0;
    int unlockedCheckpointsCount = 0;
    int coinCount = 0;
    int currentHP = 0;
    int currentFuel = 0;

    // ---- the level choice ----
    std::string sceneNameString;
    std::vector<int> distancePerLevel;

    // ---- authored references ----
    std::vector<Ref<Button>> levelButtons;
    std::vector<Ref<Entity>> unlockedLevelsImages;
    std::vector<Ref<Entity>> lockedLevelsImages;
    std::vector<Ref<Button>> checkpointButtons;
    std::vector<Ref<Entity>> unlockedCheckpointImages;
    std::vector<Ref<Entity>> lockedCheckpointImages;
    Ref<Image> cityProgressBarImage;
    Ref<Image> fairProgressBarImage;
    Ref<Image> statueProgressBarImage;
    Ref<Image> towerLevelProgressBarImage;
    Ref<Image> twinClockLevelProgressBarImage;
    std::vector<Ref<Entity>> spawnLevelPoints;
    std::vector<Ref<Entity>> spawnCheckPoints;
    std::vector<Ref<Entity>> vehicleMarkers;
    Ref<Entity> spawnPoint;
    Ref<Entity> spawnObj;
    Ref<TweenPreset> cityLevelTextAnimation;
    Ref<TweenPreset> fairLevelTextAnimation;
    Ref<TweenPreset> statueLevelTextAnimation;
    Ref<TweenPreset> nextLevelTextAnimation;
    std::string titleAnimationId = "1";  // the tween the four title presets play
    Ref<Text> coinText;
    Ref<Text> fuelText;
    Ref<Text> fuelTankText;
    Ref<Text> checkPointText;
    Ref<Text> targetDistanceText;
    Ref<SceneLoader> sceneLoader;
    Ref<Entity> smallVehicleObject;
    Ref<Entity> mediumVehicleObject;
    Ref<Entity> largeVehicleObject;
    int fuelUpCost = 0;
    int costPerHP = 0;
    int FullRepairCost = 0;
    Ref<Entity> confirmFullRepairPopUP;
    Ref<Entity> confirmFuelUpPopUP;
    Ref<Entity> insufficientCoinsForFullRepairPopUP;
    Ref<Entity> insufficientCoinsForRepairPopUP;
    Ref<Entity> insufficientCoinsForFuelUpPopUP;
    Ref<Entity> fullHPPopUP;
    Ref<Entity> fullFuelTankPopUP;

    // ---- the map's own presentation ----
    // Per level: the badge shown while its scene is not part of the game yet.
    std::vector<Ref<Entity>> comingSoonBadges;
    // The panel that shows the choice with its PLAY button, and what it shows.
    Ref<Entity> startPanel;
    Ref<Text> startLocationText;
    Ref<Text> startDetailText;
    Ref<Button> startPlayButton;
    // Shown on the start panel in place of PLAY for a level that is still being built.
    Ref<Entity> comingSoonNote;
    // The map's own navigator and view: a pin that gets the focus is brought into view.
    Ref<PanelNavigator> mapNavigator;
    Ref<Entity> mapView;
    float viewHalfWidth = 9.6f;
    // The "you are here" tag that follows the shown vehicle marker (hidden with no marker).
    Ref<MapPin> markerTag;
    // Drawn around the pin that has the keyboard or controller focus (hidden otherwise).
    Ref<Entity> focusRing;
    // The fuel label on the service panel (the HUD's fuelText is the other).
    Ref<Text> serviceFuelText;
    Ref<Text> serviceCoinText;

    // ---- lifecycle ----
    void Start() override;
    void Update() override;
    void WriteReport(nlohmann::json& out) const override;

    // ---- bound operations ----
    void SetLevelTitle(const std::string& title);
    void AssignCheckpointValue(int checkpointNumber);
    void SetCheckpointText(const std::string& cpNum);
    void ResetCheckpointOffset();
    void LoadLevelOnClick();
    void PromptRepairUI();
    void RepairPerHP();
    void PromptFullRepairUI();
    void FullRepairCar();
    void promptFuelUPUI();
    void RefillFuelTank();
    void DebugCheckpointMethod(int _index);
    void DebugLevelsMethod(int _index);
    // Chooses the furthest point the player can start (the marker's point, or the furthest one
    // of a level that is already in the game) and opens the start panel.
    void ChooseNextPoint();
    // That point: its level (1..5) and global checkpoint (0 for the level's start); false when
    // there is none to start.
    bool NextPoint(int* level, int* checkpoint) const;
    void OpenStartPanel();
    void CloseStartPanel();

    // ---- the steps of the first tick ----
    void LoadSummary();
    void SetUpMap();
    void ConfigureServicePanel();
    void ShowStats();
    void PlaceMarker();
    void AnimateTitle();

    // ---- queries ----
    // Level 1..5 and local checkpoint 0..3 of global checkpoint 0..15; false outside.
    static bool SplitCheckpoint(int k, int* level, int* local);
    // Is level 1..5 part of the game (its scene exists)?
    bool LevelPlayable(int level) const;
    // The progress bar of each location as last set (city first).
    float barFill(int location) const;
    // The level (1..5) and global checkpoint (0 for the level's start) last chosen; 0, 0 before.
    int chosenLevel() const { return chosenLevel_; }
    int chosenCheckpoint() const { return chosenCheckpoint_; }
    // What was mended in the saved data on this visit, one line each (also logged).
    const std::vector<std::string>& mended() const { return mended_; }

    static void Describe(Describer<MapManager>& d);

private:
    void SaveServices(bool coins, bool hp, bool fuel);
    void Mend(const std::string& what);
    void ShowFuel();
    Image* Bar(int location) const;
    int LevelDistance(int level) const;
    void FollowFocus();

    int chosenLevel_ = 0;
    int chosenCheckpoint_ = 0;
    bool fuelFull() const { return currentFuel >= fuelTank; }
    std::vector<std::string> mended_;
};

}  // namespace ts

#pragma once
// The home scene's own buttons and labels: PLAY (to the map, or — while the game has no map —
// straight into Level 1 at the furthest checkpoint the profile reached), GARAGE, MAP and
// PROFILES, and the active profile's name and coins in the top bar. PLAY without a usable
// profile opens the profile table instead: the home has no dead end.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class SceneLoader;
class Text;
class TutorialHomeScene;

class HomeMenu : public Component {
    TS_COMPONENT(HomeMenu)
public:
    Ref<SceneLoader> sceneLoader;
    Ref<Entity> profileTable;
    Ref<Entity> bodyChoice;      // the create flow's body choice
    Ref<Entity> profileChip;     // the top bar's profile chip (hidden without an active profile)
    Ref<Text> profileText;
    Ref<Text> coinText;
    Ref<Entity> emptyStand;      // shown on the stand while there is no tank to show
    Ref<Entity> closeProfilesButton;  // the table can only be closed once a tank is ready
    int firstLevelLength = 1000;
    Ref<TutorialHomeScene> tutorial;  // a returning player with no tank gets the profile table at once

    void Start() override;

    void Play();
    void PlayLevel1();
    void OpenGarage();
    void OpenMap();
    void OpenProfiles();
    void CloseProfiles();
    void OpenBodyChoice();
    void CloseBodyChoice();
    // The top bar and the stand from the saved active profile.
    void Refresh();

    // True when "ActiveProfile" names a created profile with a body.
    static bool HasPlayableProfile();
    // Writes what a level reads before it starts (normally the map's job): "LevelDestination" =
    // the level's length and "Checkpoint" = the furthest Level 1 checkpoint the active profile
    // reached.
    static void HandOverLevel1(int length);

    static void Describe(Describer<HomeMenu>& d);

private:
    void Load(const char* scene);
};

}  // namespace ts

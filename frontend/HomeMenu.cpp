/*
 * Runs the home screen's buttons and keeps its labels in line with the saved active profile. Every
 * way into another scene first asks HasPlayableProfile and falls back to the profile table when
 * the answer is no. Refresh reads the prefs anew each time, so it has to be called after a profile
 * changes for the screen to follow. HandOverLevel1 passes the level its start values through the
 * prefs.
 */
#include "frontend/HomeMenu.h"

#include <algorithm>
#include <string>

#include "data/Body.h"
#include "data/SaveKeys.h"
#include "frontend/SceneLoader.h"
#include "frontend/TutorialHomeScene.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Graphic.h"

namespace ts {

namespace {
// Leaves an entity alone when it is already in the wanted state, and accepts null, so unset
// references need no check by the caller.
void Show(Entity* e, bool on) {
    if (e && e->activeSelf() != on) e->SetActive(on);
}
}  // namespace

bool HomeMenu::HasPlayableProfile() {
    PrefStore& prefs = Prefs::Get();
    const int p = prefs.GetInt(NameOf(PlayerData::ActiveProfile), 0);
    // The number is tested first, so that short-circuiting keeps ProfileKey from being called for
    // a profile outside the valid range.
    return IsProfileNumber(p) && prefs.GetBool(ProfileKey(p, ProfileSuffix::ProfileActivation), false) &&
           IsBody(prefs.GetInt(ProfileKey(p, ProfileSuffix::VehicleType), 0));
}

void HomeMenu::HandOverLevel1(int length) {
    PrefStore& prefs = Prefs::Get();
    const int p = prefs.GetInt(NameOf(PlayerData::ActiveProfile), 0);
    const int reached = IsProfileNumber(p) ? prefs.GetInt(ProfileKey(p, ProfileSuffix::UnlockedCheckpointsCount), 0) : 0;
    // The saved count can go up to 15, beyond Level 1's own checkpoints, so it is capped at 3.
    const int checkpoint = std::clamp(reached, 0, 3);
    prefs.SetInt(keys::LevelDestination, length);
    // Checkpoints lie a quarter of the length apart: with length 1000, a count of 2 stores 500,
    // and a count of 7 is capped to 3 and stores 750.
    prefs.SetInt(NameOf(PlayerData::Checkpoint), static_cast<int>(static_cast<float>(checkpoint) * (static_cast<float>(length) * 0.25f)));
}

void HomeMenu::Start() {
    Refresh();
    // Without the first-run tutorial, a player with no tank starts at the profile table.
    TutorialHomeScene* t = tutorial.get();
    if (!HasPlayableProfile() && !(t && t->isShowTutorial)) OpenProfiles();
    // The garage hint says what it points at.
    if (t && t->isTutorialCustom) t->TutorailCustom();
}

// Without a wired SceneLoader the static Load is used, so the buttons work in either case.
void HomeMenu::Load(const char* scene) {
    if (SceneLoader* l = sceneLoader.get()) l->LoadScene(scene);
    else SceneLoader::Load(world(), scene);
}

void HomeMenu::Play() {
    if (!HasPlayableProfile()) {
        OpenProfiles();
        return;
    }
    // On the way through the map nothing is handed over here; only the direct route to Level 1
    // writes the destination and checkpoint.
    if (world().SceneExists("Map")) Load("Map");
    else PlayLevel1();
}

void HomeMenu::PlayLevel1() {
    // Checked again although Play has done so, because this method is also registered to be called
    // by itself.
    if (!HasPlayableProfile()) {
        OpenProfiles();
        return;
    }
    // Has to be stored before the load, since the level takes its length and starting checkpoint
    // from the prefs.
    HandOverLevel1(firstLevelLength);
    Load("Level1");
}

void HomeMenu::OpenGarage() {
    if (!HasPlayableProfile()) {
        OpenProfiles();
        return;
    }
    Load("VehicleAssemblyScene");
}

void HomeMenu::OpenMap() {
    if (!HasPlayableProfile()) {
        OpenProfiles();
        return;
    }
    Load("Map");
}

void HomeMenu::OpenProfiles() {
    Show(profileTable.get(), true);
    Refresh();
}

void HomeMenu::CloseProfiles() {
    // The body choice is closed along with the table; otherwise it would still be open the next
    // time the table is shown.
    Show(bodyChoice.get(), false);
    Show(profileTable.get(), false);
    Refresh();
}

void HomeMenu::OpenBodyChoice() { Show(bodyChoice.get(), true); }
void HomeMenu::CloseBodyChoice() { Show(bodyChoice.get(), false); }

void HomeMenu::Refresh() {
    PrefStore& prefs = Prefs::Get();
    const bool playable = HasPlayableProfile();
    const int p = prefs.GetInt(NameOf(PlayerData::ActiveProfile), 0);
    Show(profileChip.get(), playable);
    // Without a playable profile the texts keep their old content, which is not seen because the
    // chip holding them is hidden.
    if (playable) {
        if (Text* t = profileText.get()) t->SetText("PROFILE " + std::to_string(p));
        if (Text* t = coinText.get()) t->SetNumber(static_cast<long long>(prefs.GetInt(ProfileKey(p, ProfileSuffix::CoinCount), 0)));
    }
    Show(emptyStand.get(), !playable);
    Show(closeProfilesButton.get(), playable);
}

void HomeMenu::Describe(Describer<HomeMenu>& d) {
    d.Field("sceneLoader", &HomeMenu::sceneLoader);
    d.Field("profileTable", &HomeMenu::profileTable);
    d.Field("bodyChoice", &HomeMenu::bodyChoice);
    d.Field("profileChip", &HomeMenu::profileChip);
    d.Field("profileText", &HomeMenu::profileText);
    d.Field("coinText", &HomeMenu::coinText);
    d.Field("emptyStand", &HomeMenu::emptyStand);
    d.Field("closeProfilesButton", &HomeMenu::closeProfilesButton);
    d.Field("firstLevelLength", &HomeMenu::firstLevelLength);
    d.Field("tutorial", &HomeMenu::tutorial);
    // The actions registered here take no arguments; Load and HandOverLevel1, which need one, are
    // left out.
    d.Method("Play", &HomeMenu::Play);
    d.Method("PlayLevel1", &HomeMenu::PlayLevel1);
    d.Method("OpenGarage", &HomeMenu::OpenGarage);
    d.Method("OpenMap", &HomeMenu::OpenMap);
    d.Method("OpenProfiles", &HomeMenu::OpenProfiles);
    d.Method("CloseProfiles", &HomeMenu::CloseProfiles);
    d.Method("OpenBodyChoice", &HomeMenu::OpenBodyChoice);
    d.Method("CloseBodyChoice", &HomeMenu::CloseBodyChoice);
    d.Method("Refresh", &HomeMenu::Refresh);
}

}  // namespace ts

/*
 * Draws a profile's progress on the level map, lets the player choose a start point and sells
 * repairs and fuel. On the first tick the saved figures are read into fields, put within range and
 * then shown as buttons, bars and the vehicle marker. Choosing a level or checkpoint writes the
 * destination and start offset to the preferences and keeps the scene name, which LoadLevelOnClick
 * later loads. Purchases change the fields first and are then written back to the active profile.
 * A level counts as playable only if its scene exists, whatever the progress says.
 */
#include "map/MapManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "data/Body.h"
#include "data/SaveKeys.h"
#include "frontend/SceneLoader.h"
#include "platform/core/ContentLoader.h"
#include "level/GameManager.h"
#include "level/PanelNavigator.h"
#include "map/MapPin.h"
#include "platform/anim/TweenPreset.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace ts {

namespace {

// Indexed by level - 1, so the order must follow the level numbers; OpenStartPanel checks the
// range before reading it.
constexpr const char* kLocationNames[MapManager::kLevels] = {"THE CITY", "THE FAIR", "THE STATUE", "THE TOWER",
                                                             "THE TWIN CLOCKS"};

// An unset or dead reference is skipped, so a scene may leave out any optional panel or pop-up
// that goes through here.
void SetActive(const Ref<Entity>& e, bool on) {
    if (Entity* p = e.get()) p->SetActive(on);
}
bool ActiveSelf(const Ref<Entity>& e) {
    Entity* p = e.get();
    return p && p->activeSelf();
}
// Hides an entity only where it is shown (a hidden pop-up is left alone).
void HideShown(const Ref<Entity>& e) {
    // ActiveSelf has already ruled out null, which is why the reference is used here without
    // another check.
    if (ActiveSelf(e)) e->SetActive(false);
}
// Takes long long so that int figures of any size pass through; a label that is not wired up is
// skipped.
void ShowInt(const Ref<Text>& t, long long v) {
    if (Text* x = t.get()) x->SetNumber(v);
}
// Null means either that the index is outside the list or that the entry is empty. Callers test
// only the pointer, so the parallel lists of the map may differ in length.
template <class T>
T* At(const std::vector<Ref<T>>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)].get() : nullptr;
}
Entity* AtEntity(const std::vector<Ref<Entity>>& v, int i) { return At(v, i); }

// An open picture of a level that is not in the game yet is drawn faded: reached, not playable.
void Dim(Entity* e, bool dim) {
    // White is written in the other case as well, so a picture that was faded earlier gets its
    // full colour back. An entity without an Image is left as it is.
    if (Image* img = e->GetComponent<Image>()) img->SetColor(dim ? Color{0.62f, 0.66f, 0.72f, 1} : Color{1, 1, 1, 1});
}

// The tank a body's fuel-tank slot gives on the map: 100 plus the tank module's capacity.
int TankOf(const std::string& module) {
    // These are totals, not additions: a MediumTank adds 50 to the base 100 and gives 150. An
    // empty slot or an unknown module name falls through to the bare 100.
    if (module == "SmallTank") return 120;
    if (module == "MediumTank") return 150;
    if (module == "LargeTank") return 170;
    return 100;
}

}  // namespace

// Turns a global checkpoint number into a level and the checkpoint's place 1..3 within it. For k =
// 7 the level is (7 - 1) / 3 + 1 = 3 and the place is 7 - 3 * 2 = 1; k = 3 is still level 1, place
// 3. Zero is accepted and means the start of level 1. On false the outputs are not written, so
// callers set them beforehand.
bool MapManager::SplitCheckpoint(int k, int* level, int* local) {
    if (k < 0 || k > kCheckpoints) return false;
    if (k <= 3) {
        *level = 1;
        *local = k;
    } else {
        *level = (k - 1) / 3 + 1;
        *local = k - 3 * (*level - 1);
    }
    return true;
}

// Asks whether the scene "Level1", "Level2" and so on exists. The name has room for one digit, so
// the range check must come before it is built. The same pattern is used for sceneNameString, and
// the two must stay alike.
bool MapManager::LevelPlayable(int level) const {
    if (level < 1 || level > kLevels) return false;
    const char name[7] = {'L', 'e', 'v', 'e', 'l', static_cast<char>('0' + level), 0};
    return world().SceneExists(name);
}

// Levels count from 1 and the list from 0. A level without an entry gives 0, which then also makes
// every checkpoint offset in it 0.
int MapManager::LevelDistance(int level) const {
    return level >= 1 && level <= static_cast<int>(distancePerLevel.size())
               ? distancePerLevel[static_cast<size_t>(level - 1)]
               : 0;
}

// Notes a saved value that had to be shown differently, both in the log and in the list that
// WriteReport puts out. It corrects nothing itself; the caller changes the field.
void MapManager::Mend(const std::string& what) {
    mended_.push_back(what);
    Log::Warning("Map: " + what);
}

// ---- first tick ---------------------------------------------------------------------------

void MapManager::Start() {
    // The order matters: LoadSummary fills the fields the other steps read, and SetUpMap picks the
    // spawnPoint on which PlaceMarker then sets the vehicle.
    world().SetTimeScale(1);
    world().SetTargetFrameRate(300);
    LoadSummary();
    SetUpMap();
    ConfigureServicePanel();
    PlaceMarker();
    AnimateTitle();
    SetActive(startPanel, false);
}

// Reads the active profile into the fields and brings odd values into range in memory only;
// nothing is written to the preferences here. Without a valid profile number the fields keep the
// values they had, and the labels are still filled from them.
void MapManager::LoadSummary() {
    PrefStore& prefs = Prefs::Get();
    _ActiveProfile = prefs.GetInt(NameOf(PlayerData::ActiveProfile), 0);
    if (IsProfileNumber(_ActiveProfile)) {
        const int p = _ActiveProfile;
        using S = ProfileSuffix;
        vehicleType = prefs.GetInt(ProfileKey(p, S::VehicleType), 0);
        // Maximum health and tank size depend on the body, so they are set only for a valid one.
        // The tank module is looked up in the slot belonging to that body, since the slot differs
        // with the body type.
        if (IsBody(vehicleType)) {
            maxHP = MaxHP(vehicleType);
            fuelTank = TankOf(prefs.GetString(ProfileKey(p, SlotSuffix(FuelTankSlot(vehicleType))), ""));
        } else {
            Mend("profile " + std::to_string(p) + " has body type " + std::to_string(vehicleType) +
                 " (not 1..3): no vehicle marker and no health bar are shown");
        }
        levelsUnlocked = prefs.GetInt(ProfileKey(p, S::UnlockedLevelsCount), 0);
        unlockedCheckpointsCount = prefs.GetInt(ProfileKey(p, S::UnlockedCheckpointsCount), 0);
        coinCount = prefs.GetInt(ProfileKey(p, S::CoinCount), 0);
        currentHP = prefs.GetInt(ProfileKey(p, S::HPValue), 0);
        currentFuel = prefs.GetInt(ProfileKey(p, S::FuelValue), 0);
        const std::string who = "profile " + std::to_string(p) + "'s ";

        // Progress the game cannot have saved is shown as the nearest sane progress; the saved
        // values stay as they are (the level raises them as the player goes on).
        const int savedCheckpoints = unlockedCheckpointsCount;
        // This must come before the level check below, which works out the levels reached from the
        // corrected count.
        if (unlockedCheckpointsCount < 0 || unlockedCheckpointsCount > kCheckpoints) {
            unlockedCheckpointsCount = std::clamp(unlockedCheckpointsCount, 0, kCheckpoints);
            Mend(who + "UnlockedCheckpointsCount " + std::to_string(savedCheckpoints) + " is outside 0.." +
                 std::to_string(kCheckpoints) + ": the map shows " + std::to_string(unlockedCheckpointsCount) +
                 " (the saved value is kept)");
        }
        const int savedLevels = levelsUnlocked;
        // A checkpoint reached opens its level; level 1 is always open.
        const int reached = unlockedCheckpointsCount > 0 ? (unlockedCheckpointsCount - 1) / 3 + 1 : 1;
        // Six open levels is what passing the last level leaves, with every checkpoint reached.
        const int most = unlockedCheckpointsCount == kCheckpoints ? kLevels + 1 : kLevels;
        // Progress is raised to what the checkpoints prove, but not lowered to it. With 7
        // checkpoints, reached is (7 - 1) / 3 + 1 = 3, so a saved 1 is shown as 3, a saved 4 stays
        // 4 and a saved 9 becomes 5. A saved 0 without checkpoints becomes 1.
        const int sane = std::clamp(std::max(levelsUnlocked, reached), 1, most);
        if (sane != levelsUnlocked) {
            levelsUnlocked = sane;
            Mend(who + "UnlockedLevelsCount " + std::to_string(savedLevels) +
                 (savedLevels > kLevels ? " is beyond the five levels" : " does not open the levels reached") +
                 ": the map shows " + std::to_string(levelsUnlocked) + " open (the saved value is kept)");
        }
        // A profile that has not driven yet starts its first level with full health, as the
        // level does; health above the body's maximum is shown as the maximum.
        if (maxHP > 0) {
            // Zero health means "not set yet" only while the profile has not started; afterwards a
            // 0 is a real 0 and stays. The fill-up comes before the upper limit is tested, so it
            // cannot raise a warning.
            const bool started = prefs.GetBool(ProfileKey(p, S::GameStarted), false);
            if (!started && currentHP == 0) currentHP = maxHP;
            if (currentHP > maxHP) {
                Mend(who + "HPValue " + std::to_string(currentHP) + " is above the body's " + std::to_string(maxHP) +
                     ": shown as " + std::to_string(maxHP));
                currentHP = maxHP;
            }
            if (currentHP < 0) {
                Mend(who + "HPValue " + std::to_string(currentHP) + " is below 0: shown as 0");
                currentHP = 0;
            }
        }
        if (currentFuel < 0) {
            Mend(who + "FuelValue " + std::to_string(currentFuel) + " is below 0: shown as 0");
            currentFuel = 0;
        }
    }
    ShowInt(coinText, coinCount);
    ShowFuel();
}

// Limits only the figure on the labels; currentFuel keeps the saved amount. With 165 saved and a
// SmallTank of 120, both fuel labels show 120. While no tank size is known (0) the saved amount is
// shown as it is, since a limit of 0 would hide it.
void MapManager::ShowFuel() {
    // A tank swapped for a smaller one in the garage leaves more fuel saved than it holds: the
    // level fills it to its brim, and so does the map.
    const int shown = fuelTank > 0 ? std::min(currentFuel, fuelTank) : currentFuel;
    ShowInt(fuelText, shown);
    ShowInt(fuelTankText, fuelTank);
    ShowInt(serviceFuelText, shown);
}

void MapManager::SetUpMap() {
    // 1. Levels. A level whose scene is not in the game yet is shown as coming soon and does not
    // open, whatever the progress says.
    for (int a = 0; a < static_cast<int>(levelButtons.size()); ++a) {
        // The index a is level a + 1, so levelsUnlocked = 2 opens entries 0 and 1. Open and
        // playable are kept apart: an open level without a scene shows its unlocked picture, faded
        // and with the badge, while its button stays off.
        const bool open = a < levelsUnlocked;
        const bool playable = LevelPlayable(a + 1);
        if (Entity* e = AtEntity(unlockedLevelsImages, a)) {
            e->SetActive(open);
            Dim(e, !playable);
        }
        if (Entity* e = AtEntity(lockedLevelsImages, a)) e->SetActive(!open);
        if (Button* b = At(levelButtons, a)) b->SetInteractable(open && playable);
        if (Entity* e = AtEntity(comingSoonBadges, a)) e->SetActive(!playable);
    }
    // 2. Checkpoints.
    for (int a = 0; a < static_cast<int>(unlockedCheckpointImages.size()); ++a) {
        const bool open = a < unlockedCheckpointsCount;
        int level = 0, local = 0;
        // If the list is longer than the checkpoint range the split fails and level stays 0, which
        // LevelPlayable refuses, so such an entry is faded and cannot be pressed.
        SplitCheckpoint(a + 1, &level, &local);
        if (Entity* e = AtEntity(unlockedCheckpointImages, a)) {
            e->SetActive(open);
            Dim(e, !LevelPlayable(level));
        }
        if (Entity* e = AtEntity(lockedCheckpointImages, a)) e->SetActive(!open);
        if (Button* b = At(checkpointButtons, a)) b->SetInteractable(open && LevelPlayable(level));
    }
    // 3. Bars and the marker's point.
    const int n = unlockedCheckpointsCount;
    const int L = levelsUnlocked;
    // A count outside the range returns before the marker's point is chosen, so spawnPoint keeps
    // its earlier value. For a negative count only the first bar is written.
    if (n < 0) {
        if (Image* bar = Bar(0)) bar->SetFillAmount(static_cast<float>(n) * 0.25f);
        return;
    }
    if (n > kCheckpoints) return;
    int location = 0;     // the location of n
    float fill = 0;
    Entity* point = nullptr;
    if (n == 0) {
        point = AtEntity(spawnLevelPoints, 0);
    } else {
        location = (n - 1) / 3;
        const int local = n - 3 * location;
        // After a level's third checkpoint the marker moves on only if the next level is open too.
        // With n = 6, location is 1 and local is 3: at L = 3 the bar is full and the marker goes
        // to spawnLevelPoints[2]; at L = 2 the bar stays at 0.75 and the marker at
        // spawnCheckPoints[5].
        if (local == 3 && L == location + 2) {
            fill = 1;
            point = AtEntity(spawnLevelPoints, location + 1);
        } else {
            fill = 0.25f * static_cast<float>(local);
            point = AtEntity(spawnCheckPoints, n - 1);
        }
    }
    // Bars before the marker's location are full and those after it empty. For n = 5 the location
    // is 1 and local is 2, so the bars read 1, 0.5, 0, 0, 0.
    for (int i = 0; i < kLevels; ++i)
        if (Image* bar = Bar(i)) bar->SetFillAmount(i < location ? 1.0f : i > location ? 0.0f : fill);
    // The lists may have no entry for this progress, for instance past the last level; the point
    // already held is then kept rather than cleared.
    if (point) spawnPoint = point;
}

// Maps the zero-based location to its separately wired image. Any other index gives null, as does
// an unwired bar, so callers must test the result.
Image* MapManager::Bar(int location) const {
    switch (location) {
        case 0: return cityProgressBarImage.get();
        case 1: return fairProgressBarImage.get();
        case 2: return statueProgressBarImage.get();
        case 3: return towerLevelProgressBarImage.get();
        case 4: return twinClockLevelProgressBarImage.get();
        default: return nullptr;
    }
}

// Reads the fill from the image itself, so the report gives what is displayed; a missing bar
// counts as 0.
float MapManager::barFill(int location) const {
    Image* b = Bar(location);
    return b ? b->fillAmount : 0.0f;
}

// Shows the one marker that matches the body (types 1..3, entries 0..2) and moves it to the point
// SetUpMap chose. Without a valid body the tag is hidden and the markers are left alone. The tag
// is anchored last because it needs the marker just stored in spawnObj.
void MapManager::PlaceMarker() {
    if (MapPin* tag = markerTag.get()) tag->entity().SetActive(IsBody(vehicleType));
    if (!IsBody(vehicleType)) return;
    for (int i = 0; i < 3; ++i)
        if (Entity* m = AtEntity(vehicleMarkers, i)) m->SetActive(i == vehicleType - 1);
    spawnObj = AtEntity(vehicleMarkers, vehicleType - 1);
    if (Entity* m = spawnObj.get(); m && spawnPoint) m->SetPosition(spawnPoint->position());
    if (MapPin* tag = markerTag.get()) tag->anchor = spawnObj.get();
}

// Plays the title animation of the newest open level, with levels 1..4 at entries 0..3. From five
// open levels on there is no animation to match, so the title animations are stopped instead.
void MapManager::AnimateTitle() {
    TweenPreset* presets[4] = {cityLevelTextAnimation.get(), fairLevelTextAnimation.get(),
                               statueLevelTextAnimation.get(), nextLevelTextAnimation.get()};
    if (levelsUnlocked >= 1 && levelsUnlocked <= 4) {
        if (TweenPreset* t = presets[levelsUnlocked - 1]) t->DOPlay(titleAnimationId);
        return;
    }
    for (TweenPreset* t : presets)
        if (t) t->DOKill(titleAnimationId);
}

// Brings up the picture of the driven body before ShowStats runs, because the health bar is a
// child of that picture. Pictures of other bodies are switched off only where they are on.
void MapManager::ConfigureServicePanel() {
    Entity* pics[3] = {smallVehicleObject.get(), mediumVehicleObject.get(), largeVehicleObject.get()};
    if (IsBody(vehicleType))
        for (int i = 0; i < 3; ++i)
            if (Entity* e = pics[i]) {
                if (i == vehicleType - 1) e->SetActive(true);
                else if (e->activeSelf()) e->SetActive(false);
            }
    ShowStats();
}

// Redraws health and coins after a load or a repair. The bar and its two figures are found by
// child name ("HPBar", "CurrentHP", "MaxHP"), so renaming these entities silently stops their
// updates. The coin labels are refreshed even without a valid body.
void MapManager::ShowStats() {
    Entity* pics[3] = {smallVehicleObject.get(), mediumVehicleObject.get(), largeVehicleObject.get()};
    if (IsBody(vehicleType))
        if (Entity* pic = pics[vehicleType - 1])
            if (Entity* hpBar = pic->Find("HPBar")) {
                GameManager::ConfigureSliders(hpBar->GetComponentInChildren<Slider>(true), static_cast<float>(maxHP),
                                              static_cast<float>(currentHP));
                if (Entity* t = hpBar->Find("CurrentHP"))
                    if (Text* x = t->GetComponent<Text>()) x->SetNumber(currentHP);
                if (Entity* t = hpBar->Find("MaxHP"))
                    if (Text* x = t->GetComponent<Text>()) x->SetNumber(maxHP);
            }
    ShowInt(coinText, coinCount);
    ShowInt(serviceCoinText, coinCount);
}

// ---- every tick -----------------------------------------------------------------------------

void MapManager::Update() { FollowFocus(); }

// Runs each tick: finds the pin that holds the focused button, puts the ring on it and scrolls the
// view if needed.
void MapManager::FollowFocus() {
    // A pin chosen with the keys or a controller is brought into view; the view's own clamp
    // keeps it within the map.
    PanelNavigator* nav = mapNavigator.get();
    Entity* view = mapView.get();
    Entity* ring = focusRing.get();
    MapPin* pin = nullptr;
    // Only while the map's navigator is on top: with a panel opened over the map, pin stays null,
    // which hides the ring and leaves the view where it is.
    if (nav && view && PanelNavigator::Top() == nav) {
        const int f = nav->focused();
        Button* b = f >= 0 && f < static_cast<int>(nav->buttons.size()) ? nav->buttons[static_cast<size_t>(f)].get()
                                                                         : nullptr;
        pin = b ? b->entity().GetComponentInParent<MapPin>() : nullptr;
    }
    Entity* anchor = pin ? pin->anchor.get() : nullptr;
    if (ring) {
        // Switched only when the state differs, so the ring is not activated again on every tick.
        if (ring->activeSelf() != (anchor != nullptr)) ring->SetActive(anchor != nullptr);
        if (anchor) {
            RectTransform* from = pin->entity().GetComponent<RectTransform>();
            RectTransform* to = ring->GetComponent<RectTransform>();
            // The anchored position is copied unconverted, so ring and pin must be laid out
            // against the same parent area to coincide.
            if (from && to) to->SetAnchoredPosition(from->anchoredPosition());
        }
    }
    if (!anchor) return;
    const Vec3 v = view->position();
    const float x = anchor->position().x;
    // The view stays put while the pin lies within 80% of the half width, then centres on it. With
    // a half width of 10 and the view at x = 0, a pin at 7 changes nothing and a pin at 9 moves
    // the view to x = 9. Height and depth are kept.
    const float margin = viewHalfWidth * 0.8f;
    if (x < v.x - margin || x > v.x + margin) view->SetPosition(Vec3{x, v.y, v.z});
}

// ---- choosing and starting -----------------------------------------------------------------

void MapManager::SetLevelTitle(const std::string& title) {
    if (Text* t = checkPointText.get()) t->SetText(title);
    // Done before the title is parsed, so any title drops the start offset left by an earlier
    // checkpoint choice.
    ResetCheckpointOffset();
    PrefStore& prefs = Prefs::Get();
    int n = 0;
    // Exactly "LEVEL " and one digit 1..5 is accepted: "LEVEL 3" gives n = 3. Any other title is
    // still shown, but sets the destination to 0 and leaves the scene name and the chosen level
    // unchanged.
    if (title.size() == 7 && title.compare(0, 6, "LEVEL ") == 0 && title[6] >= '1' && title[6] <= '5') n = title[6] - '0';
    if (n == 0) {
        prefs.SetInt(keys::LevelDestination, 0);
        return;
    }
    const int d = LevelDistance(n);
    if (Text* t = targetDistanceText.get()) t->SetText(std::to_string(d) + " KM");
    sceneNameString = "Level" + std::to_string(n);
    prefs.SetInt(keys::LevelDestination, d);
    chosenLevel_ = n;
    chosenCheckpoint_ = 0;
}

// Chooses a checkpoint by its global number and stores where the run begins. It does not touch the
// title; the caller sets that through SetCheckpointText.
void MapManager::AssignCheckpointValue(int k) {
    PrefStore& prefs = Prefs::Get();
    int level = 0, c = 0;
    if (!SplitCheckpoint(k, &level, &c)) {
        prefs.SetInt(keys::LevelDestination, 0);
        prefs.SetInt(NameOf(PlayerData::Checkpoint), 0);
        return;
    }
    const int d = LevelDistance(level);
    prefs.SetInt(LevelLengthKey(level), d);
    sceneNameString = "Level" + std::to_string(level);
    prefs.SetInt(keys::LevelDestination, d);
    // The three checkpoints lie at quarters of the level. For k = 5 (level 2, place 2) and a
    // distance of 500, the start is 2 * 125 = 250. Fractions are cut off: place 1 of 150 is 37.5
    // and is saved as 37.
    const float start = static_cast<float>(c) * (static_cast<float>(d) * 0.25f);
    prefs.SetInt(NameOf(PlayerData::Checkpoint), static_cast<int>(std::trunc(start)));
    chosenLevel_ = level;
    chosenCheckpoint_ = c == 0 ? 0 : k;
}

void MapManager::SetCheckpointText(const std::string& cpNum) {
    if (Text* t = checkPointText.get()) t->SetText(cpNum);
}

// Clears the same preference that AssignCheckpointValue fills, so the next run begins at the
// level's start.
void MapManager::ResetCheckpointOffset() { Prefs::Get().SetInt(NameOf(PlayerData::Checkpoint), 0); }

void MapManager::LoadLevelOnClick() {
    // A level that is not in the game yet (or no choice at all) keeps the map up.
    if (sceneNameString.empty() || !world().SceneExists(sceneNameString)) {
        Log::Warning("Map: \"" + (sceneNameString.empty() ? std::string("no level") : sceneNameString) +
                     "\" cannot be started yet; the map stays");
        SetActive(comingSoonNote, true);
        return;
    }
    // The scene's own loader is used when one is wired up; otherwise the static call loads the
    // scene directly.
    if (SceneLoader* l = sceneLoader.get()) l->LoadScene(sceneNameString);
    else SceneLoader::Load(world(), sceneNameString);
}

// Works out where "continue" leads: level, plus a global checkpoint or 0 for the level's start. It
// returns false, with the outputs unwritten, if no open level can be played.
bool MapManager::NextPoint(int* levelOut, int* checkpointOut) const {
    // The marker's point first; when its level is not in the game yet, the furthest point of the
    // furthest level that is.
    const int n = unlockedCheckpointsCount;
    const int L = levelsUnlocked;
    int level = 1, k = 0;  // k: global checkpoint, 0 for the level's start
    if (n >= 1 && n <= kCheckpoints) {
        const int loc = (n - 1) / 3;
        const int local = n - 3 * loc;
        // The same step to the next level as in SetUpMap, with one more limit: after the last
        // level there is no next one, so its third checkpoint remains the answer. With n = 6 and L
        // = 3 this gives level 3 and k = 0.
        if (local == 3 && L == loc + 2 && loc + 2 <= kLevels) level = loc + 2;
        else {
            level = loc + 1;
            k = n;
        }
    }
    while (level > 1 && !LevelPlayable(level)) {
        --level;
        // Each step back lands on the third checkpoint of the lower level. If level 3 has no
        // scene, n = 7 becomes level 2 and k = min(6, 7) = 6.
        k = std::min(3 * level, std::max(n, 0));  // its last checkpoint reached
    }
    if (!LevelPlayable(level) || level > L) return false;
    *levelOut = level;
    *checkpointOut = k;
    return true;
}

// Makes the same choice as pressing the pin would, then opens the panel. OpenStartPanel must come
// last, since it reads the chosen level and the saved start offset.
void MapManager::ChooseNextPoint() {
    int level = 0, k = 0;
    if (!NextPoint(&level, &k)) return;
    if (k == 0) {
        SetLevelTitle("LEVEL " + std::to_string(level));
    } else {
        int lv = 0, c = 0;
        SplitCheckpoint(k, &lv, &c);
        AssignCheckpointValue(k);
        // The two bytes are the UTF-8 middle dot. The space after them has to stay: a hex escape
        // runs on over hex digits, and the C of CHECKPOINT would be taken as one.
        SetCheckpointText("LEVEL " + std::to_string(lv) + " \xc2\xb7 CHECKPOINT " + std::to_string(c));
    }
    OpenStartPanel();
}

// Fills the panel from the last choice and does nothing if there has been none. The start distance
// is read back from the preference, so it is the truncated figure the choice stored.
void MapManager::OpenStartPanel() {
    const int level = chosenLevel_;
    if (level < 1 || level > kLevels) return;
    if (Text* t = startLocationText.get()) t->SetText(kLocationNames[level - 1]);
    if (Text* t = targetDistanceText.get()) t->SetText(std::to_string(LevelDistance(level)) + " KM");
    if (Text* t = startDetailText.get()) {
        int lv = 0, c = 0;
        SplitCheckpoint(chosenCheckpoint_, &lv, &c);
        t->SetText(c == 0 ? std::string("from the start")
                          : "from " + std::to_string(Prefs::Get().GetInt(NameOf(PlayerData::Checkpoint), 0)) + " KM");
    }
    const bool playable = LevelPlayable(level);
    // The button and the note exclude each other: a level that cannot be played shows the note in
    // the button's place.
    if (Button* b = startPlayButton.get()) b->entity().SetActive(playable);
    SetActive(comingSoonNote, !playable);
    SetActive(startPanel, true);
}

void MapManager::CloseStartPanel() { SetActive(startPanel, false); }

// ---- the service panel ---------------------------------------------------------------------

void MapManager::PromptRepairUI() {
    if (currentHP >= maxHP) {
        SetActive(fullHPPopUP, true);
        HideShown(insufficientCoinsForRepairPopUP);
        return;
    }
    HideShown(fullHPPopUP);
    if (coinCount >= costPerHP) RepairPerHP();
    else SetActive(insufficientCoinsForRepairPopUP, true);
}

void MapManager::RepairPerHP() {
    // The conditions are tested again because the method is bound by name in Describe and may be
    // called without the prompt. They keep coins from going below 0 and health from passing the
    // maximum.
    if (coinCount < costPerHP || currentHP >= maxHP) return;
    currentHP += 1;
    coinCount -= costPerHP;
    SaveServices(true, true, false);
    ShowStats();
}

// Only decides which pop-up to show; no coins are taken until FullRepairCar runs. The confirm and
// too-few-coins pop-ups replace each other, so a stale one does not stay up after the coins have
// changed.
void MapManager::PromptFullRepairUI() {
    if (currentHP >= maxHP) {
        SetActive(fullHPPopUP, true);
        return;
    }
    HideShown(fullHPPopUP);
    if (coinCount < FullRepairCost) {
        SetActive(insufficientCoinsForFullRepairPopUP, true);
        HideShown(confirmFullRepairPopUP);
    } else {
        SetActive(confirmFullRepairPopUP, true);
        HideShown(insufficientCoinsForFullRepairPopUP);
    }
}

// The price is flat, the same for one missing point as for many. Fields change before ShowStats
// and SaveServices, which both read them.
void MapManager::FullRepairCar() {
    if (coinCount < FullRepairCost) return;
    coinCount -= FullRepairCost;
    currentHP = maxHP;
    ShowStats();
    HideShown(confirmFullRepairPopUP);
    SaveServices(true, true, false);
}

// Leaves exactly one of the three pop-ups up: tank full, too few coins, or confirm. As with the
// full repair, nothing is paid here.
void MapManager::promptFuelUPUI() {
    if (fuelFull()) {
        SetActive(fullFuelTankPopUP, true);
        HideShown(confirmFuelUpPopUP);
        HideShown(insufficientCoinsForFuelUpPopUP);
        return;
    }
    if (coinCount < fuelUpCost) {
        SetActive(insufficientCoinsForFuelUpPopUP, true);
        HideShown(confirmFuelUpPopUP);
    } else {
        SetActive(confirmFuelUpPopUP, true);
        HideShown(insufficientCoinsForFuelUpPopUP);
    }
    HideShown(fullFuelTankPopUP);
}

// Fills to the brim for a flat price, however much was left. Coins are shown here and fuel through
// ShowFuel, as ShowStats does not cover the fuel labels.
void MapManager::RefillFuelTank() {
    if (coinCount < fuelUpCost || fuelFull()) return;
    currentFuel = fuelTank;
    coinCount -= fuelUpCost;
    HideShown(confirmFuelUpPopUP);
    ShowInt(coinText, coinCount);
    ShowInt(serviceCoinText, coinCount);
    ShowFuel();
    SaveServices(true, false, true);
}

// Writes only the figures the caller says it changed, so a repair does not touch the saved fuel.
// Without a valid profile number nothing is stored, and the purchase lives only in the fields.
void MapManager::SaveServices(bool coins, bool hp, bool fuel) {
    if (!IsProfileNumber(_ActiveProfile)) return;
    PrefStore& prefs = Prefs::Get();
    const int p = _ActiveProfile;
    if (coins) prefs.SetInt(ProfileKey(p, ProfileSuffix::CoinCount), coinCount);
    if (hp) prefs.SetInt(ProfileKey(p, ProfileSuffix::HPValue), currentHP);
    if (fuel) prefs.SetInt(ProfileKey(p, ProfileSuffix::FuelValue), currentFuel);
}

// ---- debug ----------------------------------------------------------------------------------

void MapManager::DebugCheckpointMethod(int i) {
    unlockedCheckpointsCount = i;
    if (IsProfileNumber(_ActiveProfile))
        Prefs::Get().SetInt(ProfileKey(_ActiveProfile, ProfileSuffix::UnlockedCheckpointsCount), i);
}

void MapManager::DebugLevelsMethod(int i) {
    levelsUnlocked = i;
    if (IsProfileNumber(_ActiveProfile))
        Prefs::Get().SetInt(ProfileKey(_ActiveProfile, ProfileSuffix::UnlockedLevelsCount), i);
}

// ---- report ---------------------------------------------------------------------------------

void MapManager::WriteReport(nlohmann::json& out) const {
    nlohmann::json m;
    m["levelsUnlocked"] = levelsUnlocked;
    m["unlockedCheckpointsCount"] = unlockedCheckpointsCount;
    m["vehicleType"] = vehicleType;
    m["currentHP"] = currentHP;
    m["maxHP"] = maxHP;
    m["currentFuel"] = currentFuel;
    m["fuelTank"] = fuelTank;
    m["coins"] = coinCount;
    m["sceneNameString"] = sceneNameString;
    m["chosenLevel"] = chosenLevel_;
    m["chosenCheckpoint"] = chosenCheckpoint_;
    nlohmann::json bars = nlohmann::json::array();
    for (int i = 0; i < kLevels; ++i) bars.push_back(barFill(i));
    m["bars"] = bars;
    nlohmann::json open = nlohmann::json::array();
    for (int a = 0; a < static_cast<int>(levelButtons.size()); ++a)
        if (Button* b = At(levelButtons, a); b && b->IsInteractable()) open.push_back(a + 1);
    m["playableLevels"] = open;
    nlohmann::json cps = nlohmann::json::array();
    for (int a = 0; a < static_cast<int>(checkpointButtons.size()); ++a)
        if (Button* b = At(checkpointButtons, a); b && b->IsInteractable()) cps.push_back(a + 1);
    m["playableCheckpoints"] = cps;
    // No marker is chosen without a valid body, and the report then carries an explicit null.
    if (Entity* s = spawnObj.get()) m["marker"] = {{"name", s->name()}, {"x", s->position().x}, {"y", s->position().y}};
    else m["marker"] = nullptr;
    m["mended"] = mended_;
    out["map"] = m;
}

// Binds names to members; content refers to them by these strings, so they must keep their exact
// spelling, mixed capitals included. Figures such as coins and health are not listed, as
// LoadSummary takes them from the profile.
void MapManager::Describe(Describer<MapManager>& d) {
    d.Field("distancePerLevel", &MapManager::distancePerLevel);
    d.Field("levelButtons", &MapManager::levelButtons);
    d.Field("unlockedLevelsImages", &MapManager::unlockedLevelsImages);
    d.Field("lockedLevelsImages", &MapManager::lockedLevelsImages);
    d.Field("checkpointButtons", &MapManager::checkpointButtons);
    d.Field("unlockedCheckpointImages", &MapManager::unlockedCheckpointImages);
    d.Field("lockedCheckpointImages", &MapManager::lockedCheckpointImages);
    d.Field("cityProgressBarImage", &MapManager::cityProgressBarImage);
    d.Field("fairProgressBarImage", &MapManager::fairProgressBarImage);
    d.Field("statueProgressBarImage", &MapManager::statueProgressBarImage);
    d.Field("towerLevelProgressBarImage", &MapManager::towerLevelProgressBarImage);
    d.Field("twinClockLevelProgressBarImage", &MapManager::twinClockLevelProgressBarImage);
    d.Field("spawnLevelPoints", &MapManager::spawnLevelPoints);
    d.Field("spawnCheckPoints", &MapManager::spawnCheckPoints);
    d.Field("vehicleMarkers", &MapManager::vehicleMarkers);
    // A value given here is only a starting point: SetUpMap replaces spawnPoint when it finds a
    // point for the progress, and PlaceMarker replaces spawnObj for a valid body.
    d.Field("spawnPoint", &MapManager::spawnPoint);
    d.Field("spawnObj", &MapManager::spawnObj);
    d.Field("cityLevelTextAnimation", &MapManager::cityLevelTextAnimation);
    d.Field("fairLevelTextAnimation", &MapManager::fairLevelTextAnimation);
    d.Field("statueLevelTextAnimation", &MapManager::statueLevelTextAnimation);
    d.Field("nextLevelTextAnimation", &MapManager::nextLevelTextAnimation);
    d.Field("titleAnimationId", &MapManager::titleAnimationId);
    d.Field("coinText", &MapManager::coinText);
    d.Field("fuelText", &MapManager::fuelText);
    d.Field("fuelTankText", &MapManager::fuelTankText);
    d.Field("checkPointText", &MapManager::checkPointText);
    d.Field("targetDistanceText", &MapManager::targetDistanceText);
    d.Field("sceneLoader", &MapManager::sceneLoader);
    d.Field("smallVehicleObject", &MapManager::smallVehicleObject);
    d.Field("mediumVehicleObject", &MapManager::mediumVehicleObject);
    d.Field("largeVehicleObject", &MapManager::largeVehicleObject);
    d.Field("fuelUpCost", &MapManager::fuelUpCost);
    d.Field("costPerHP", &MapManager::costPerHP);
    d.Field("FullRepairCost", &MapManager::FullRepairCost);
    d.Field("confirmFullRepairPopUP", &MapManager::confirmFullRepairPopUP);
    d.Field("confirmFuelUpPopUP", &MapManager::confirmFuelUpPopUP);
    d.Field("insufficientCoinsForFullRepairPopUP", &MapManager::insufficientCoinsForFullRepairPopUP);
    d.Field("insufficientCoinsForRepairPopUP", &MapManager::insufficientCoinsForRepairPopUP);
    d.Field("insufficientCoinsForFuelUpPopUP", &MapManager::insufficientCoinsForFuelUpPopUP);
    d.Field("fullHPPopUP", &MapManager::fullHPPopUP);
    d.Field("fullFuelTankPopUP", &MapManager::fullFuelTankPopUP);
    d.Field("comingSoonBadges", &MapManager::comingSoonBadges);
    d.Field("startPanel", &MapManager::startPanel);
    d.Field("startLocationText", &MapManager::startLocationText);
    d.Field("startDetailText", &MapManager::startDetailText);
    d.Field("startPlayButton", &MapManager::startPlayButton);
    d.Field("comingSoonNote", &MapManager::comingSoonNote);
    d.Field("mapNavigator", &MapManager::mapNavigator);
    d.Field("mapView", &MapManager::mapView);
    d.Field("viewHalfWidth", &MapManager::viewHalfWidth);
    d.Field("focusRing", &MapManager::focusRing);
    d.Field("markerTag", &MapManager::markerTag);
    d.Field("serviceFuelText", &MapManager::serviceFuelText);
    d.Field("serviceCoinText", &MapManager::serviceCoinText);
    d.Method("SetLevelTitle", &MapManager::SetLevelTitle);
    d.Method("AssignCheckpointValue", &MapManager::AssignCheckpointValue);
    d.Method("SetCheckpointText", &MapManager::SetCheckpointText);
    d.Method("ResetCheckpointOffset", &MapManager::ResetCheckpointOffset);
    d.Method("LoadLevelOnClick", &MapManager::LoadLevelOnClick);
    d.Method("PromptRepairUI", &MapManager::PromptRepairUI);
    d.Method("RepairPerHP", &MapManager::RepairPerHP);
    d.Method("PromptFullRepairUI", &MapManager::PromptFullRepairUI);
    d.Method("FullRepairCar", &MapManager::FullRepairCar);
    d.Method("promptFuelUPUI", &MapManager::promptFuelUPUI);
    d.Method("RefillFuelTank", &MapManager::RefillFuelTank);
    d.Method("DebugCheckpointMethod", &MapManager::DebugCheckpointMethod);
    d.Method("DebugLevelsMethod", &MapManager::DebugLevelsMethod);
    d.Method("ChooseNextPoint", &MapManager::ChooseNextPoint);
    d.Method("OpenStartPanel", &MapManager::OpenStartPanel);
    d.Method("CloseStartPanel", &MapManager::CloseStartPanel);
}

}  // namespace ts

/*
 * Runs the profile table: creating, selecting and deleting the three profiles, paging through the
 * cards, and showing the active profile's tank on the stand. Button handlers pass their target
 * through two members, activeProfileCheck for creating and selecting and resetIndex for deleting,
 * so the index setter must be called before the action that uses it. Saved data lives in the
 * prefs, and RefreshCards redraws the cards from there after a change. Start repairs the saved
 * data before it fills the screen.
 */
#include "frontend/SaveProfileHandler.h"

#include "data/Body.h"
#include "data/ProfileOps.h"
#include "data/SaveKeys.h"
#include "frontend/ProfileRepair.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "platform/anim/TweenPreset.h"

namespace ts {

namespace {
void Show(Entity* e, bool on) {
    if (e && e->activeSelf() != on) e->SetActive(on);
}
// A missing entity counts as not shown, which DisplayDeleteButtons reads as "this profile exists"
// when a create button is not set.
bool Shown(Entity* e) { return e && e->activeSelf(); }

// The path is relative to the card. A missing card, child or Text is skipped, so a card layout may
// leave a label out.
void SetLabel(Entity* card, const char* path, const std::string& s) {
    if (!card) return;
    if (Entity* e = card->Find(path))
        if (Text* t = e->GetComponent<Text>()) t->SetText(s);
}

// BuildCard::Fill holds the same captions in its own table; a change of wording belongs in both.
const char* BodyCaption(int body) {
    switch (body) {
        case 1: return "SMALL TANK";
        case 2: return "MEDIUM TANK";
        case 3: return "LARGE TANK";
        default: return "NO TANK YET";
    }
}
}  // namespace

// This and the three lookups below give null for a number outside 1..3, which Show accepts, so
// callers may pass any number to it.
Entity* SaveProfileHandler::DeleteButton(int n) const {
    return n == 1 ? p1DeleteButton.get() : n == 2 ? p2DeleteButton.get() : n == 3 ? p3DeleteButton.get() : nullptr;
}
Entity* SaveProfileHandler::SelectButton(int n) const {
    return n == 1 ? p1SelectButton.get() : n == 2 ? p2SelectButton.get() : n == 3 ? p3SelectButton.get() : nullptr;
}
Entity* SaveProfileHandler::CreateButton(int n) const {
    return n == 1 ? p1CreateButton.get() : n == 2 ? p2CreateButton.get() : n == 3 ? p3CreateButton.get() : nullptr;
}
Entity* SaveProfileHandler::Card(int n) const {
    return n == 1 ? p1Card.get() : n == 2 ? p2Card.get() : n == 3 ? p3Card.get() : nullptr;
}

// Create is the opposite of the other two: a profile offers either select and delete, or create.
void SaveProfileHandler::ShowButtons(int n, bool exists) {
    Show(DeleteButton(n), exists);
    Show(SelectButton(n), exists);
    Show(CreateButton(n), !exists);
}

void SaveProfileHandler::Start() {
    PrefStore& prefs = Prefs::Get();
    world().SetTargetFrameRate(300);
    // 1..3.
    prefs.SetInt(NameOf(PlayerData::LoadedVehicleType), 0);
    Show(createNewUI.get(), false);
    // 0 marks a store that has not been set up yet. ResetAllProfiles sets the value to 1, so the
    // profiles are not wiped again at the next start.
    if (prefs.GetInt(NameOf(PlayerData::GameInstance), 0) == 0) ResetAllProfiles();
    // What no screen could show is mended before anything reads it.
    ProfileRepair::MendAll(prefs);
    // 4.
    for (int n = 1; n <= kProfileCount; ++n)
        ShowButtons(n, prefs.GetBool(ProfileKey(n, ProfileSuffix::ProfileActivation), false));
    // 5.
    BuildModuleDictionary();
    // Comes after the mending, so the cards show the repaired values.
    RefreshCards();

    // The stand shows the tank of the profile last played, as the player left it.
    const int active = prefs.GetInt(NameOf(PlayerData::ActiveProfile), 0);
    // The number alone is not enough: it may be in range and still name a profile that was not
    // created.
    if (IsProfileNumber(active) && prefs.GetBool(ProfileKey(active, ProfileSuffix::ProfileActivation), false)) {
        LoadVehicleData();
        // The flag is looked at between the two calls, so no tank is loaded for a profile without
        // vehicle data.
        if (!noVehicleData) LoadVehicle();
    } else {
        for (int b = 1; b <= 3; ++b)
            if (Entity* e = BodyOf(b)) Show(e, false);
    }
}

// Remembers the profile for SetVehicleType only; the saved active profile is not touched, unlike
// in SetActiveProfileIndex.
void SaveProfileHandler::SetNewProfileIndex(int index) { activeProfileCheck = index; }

// The second step of creating a profile, after SetNewProfileIndex has named it. With an index
// outside 1..3 only typeCheck is set and nothing is saved.
void SaveProfileHandler::SetVehicleType(int _type) {
    typeCheck = _type;
    const int n = activeProfileCheck;
    if (!IsProfileNumber(n)) return;
    ProfileOps::CreateProfile(Prefs::Get(), n, _type);
    // The new profile's card offers what an existing profile offers (select and delete) at once,
    // not only after the scene is opened again.
    ShowButtons(n, true);
    RefreshCards();
}

void SaveProfileHandler::SetActiveProfileIndex(int index) {
    activeProfileCheck = index;
    // Stored before RefreshCards, which reads the number back from the prefs to place the active
    // badge.
    Prefs::Get().SetInt(NameOf(PlayerData::ActiveProfile), index);
    LoadVehicleData();
    // A profile without a vehicle leads to the creation screen instead of the stand.
    if (noVehicleData) Show(createNewUI.get(), true);
    else LoadVehicle();
    RefreshCards();
}

// Shows the delete button of the other existing profiles. Existence is judged by the create button
// being hidden, not by the prefs: with profile 2 active and 3 empty, only the button of profile 1
// is switched on.
void SaveProfileHandler::DisplayDeleteButtons() {
    const int a = activeProfileCheck;
    if (!IsProfileNumber(a)) return;
    for (int n = 1; n <= kProfileCount; ++n) {
        if (n == a) continue;
        if (!Shown(CreateButton(n))) Show(DeleteButton(n), true);
    }
}

// Sets the target for both ResetProfileByIndex and DeleteMethod.
void SaveProfileHandler::SetResetIndex(int _resetIndex) { resetIndex = _resetIndex; }

// The data half of a deletion. The buttons and the stand are left to DeleteMethod, which in turn
// does not clear any saved data itself.
void SaveProfileHandler::ResetProfileByIndex() {
    ProfileOps::ResetProfile(Prefs::Get(), resetIndex);
    RefreshCards();
}

void SaveProfileHandler::DeleteMethod() {
    const int n = resetIndex;
    if (!IsProfileNumber(n)) return;
    Show(DeleteButton(n), false);
    Show(SelectButton(n), false);
    Show(CreateButton(n), true);
    // The tank on the stand was this profile's: it goes with it.
    if (Prefs::Get().GetInt(NameOf(PlayerData::ActiveProfile), 0) == n) {
        for (int b = 1; b <= 3; ++b)
            if (Entity* e = BodyOf(b)) Show(e, false);
    }
    // The cards are drawn from the prefs, so the deleted one turns to "EMPTY SLOT" only if its
    // data has been reset by now.
    RefreshCards();
}

void SaveProfileHandler::ResetAllProfiles() {
    // The loop counts with the member itself and leaves it at one past the last profile, so the
    // next line brings it back into range.
    for (resetIndex = 1; resetIndex <= kProfileCount; ++resetIndex) ProfileOps::ResetProfile(Prefs::Get(), resetIndex);
    resetIndex = kProfileCount;
    PrefStore& prefs = Prefs::Get();
    prefs.SetInt(NameOf(PlayerData::GameInstance), 1);
    prefs.SetInt(keys::LevelDestination, 0);
}

// Presses the select button of the current profile from code, so whatever is wired to that button
// runs as if it had been tapped.
void SaveProfileHandler::InvokeButtonMethod() {
    if (!IsProfileNumber(activeProfileCheck)) return;
    if (Entity* e = SelectButton(activeProfileCheck))
        if (Button* b = e->GetComponent<Button>()) b->Invoke();
}

// Both directions share the one tween "LeftMove": moving right plays it from its beginning, moving
// left rewinds it smoothly.
void SaveProfileHandler::ScrollUI(bool moveRight) {
    RectTransform* rect = slidingUI.get();
    TweenPreset* tween = rect ? rect->entity().GetComponent<TweenPreset>() : nullptr;
    if (!tween) return;
    if (moveRight) tween->DORestart("LeftMove");
    else tween->DOSmoothRewind("LeftMove");
}

// x is the position of slidingUI. After a move to the right, x = 0 hides the right arrow, -400
// shows it, and -900 shows both. After a move to the left, -100 hides the left arrow, 500 shows
// it, and 1400 shows both. An arrow not named in a branch keeps its state.
void SaveProfileHandler::UpdateScrollButtons(float x, bool movedRight) {
    if (movedRight) {
        if (x > -1) {
            Show(rightScrollButton.get(), false);
        } else {
            if (x < -800) Show(leftScrollButton.get(), true);
            Show(rightScrollButton.get(), true);
        }
    } else {
        if (x < 0) {
            Show(leftScrollButton.get(), false);
        } else {
            Show(leftScrollButton.get(), true);
            if (x > 1300) Show(rightScrollButton.get(), true);
        }
    }
}

// Shifts the given rect one page towards positive x. The arrows follow slidingUI and not that
// rect, and they are updated after the shift, so that they see the new position if the two are the
// same.
void SaveProfileHandler::NewScrollUI(Entity* rect) {
    if (RectTransform* r = rect ? rect->GetComponent<RectTransform>() : nullptr) {
        Vec2 p = r->anchoredPosition();
        r->SetAnchoredPosition({p.x + kPageWidth, p.y});
    }
    if (RectTransform* s = slidingUI.get()) UpdateScrollButtons(s->anchoredPosition().x, true);
    // The page's other arrow is the way back.
    if (RectTransform* s = slidingUI.get(); s && s->anchoredPosition().x > -1) Show(leftScrollButton.get(), true);
}

// The mirror of NewScrollUI, one page towards negative x.
void SaveProfileHandler::NewScrollUILeft(Entity* rect) {
    if (RectTransform* r = rect ? rect->GetComponent<RectTransform>() : nullptr) {
        Vec2 p = r->anchoredPosition();
        r->SetAnchoredPosition({p.x - kPageWidth, p.y});
    }
    if (RectTransform* s = slidingUI.get()) UpdateScrollButtons(s->anchoredPosition().x, false);
    // Below 0 the left arrow has just been hidden, so the right one is shown to keep a way back.
    if (RectTransform* s = slidingUI.get(); s && s->anchoredPosition().x < 0) Show(rightScrollButton.get(), true);
}

// Reads everything anew from the prefs and keeps no copy, so it can be called at any time and has
// to be called after a change to a profile.
void SaveProfileHandler::RefreshCards() {
    PrefStore& prefs = Prefs::Get();
    const int active = prefs.GetInt(NameOf(PlayerData::ActiveProfile), 0);
    for (int n = 1; n <= kProfileCount; ++n) {
        Entity* card = Card(n);
        if (!card) continue;
        const bool exists = prefs.GetBool(ProfileKey(n, ProfileSuffix::ProfileActivation), false);
        const int body = prefs.GetInt(ProfileKey(n, ProfileSuffix::VehicleType), 0);
        SetLabel(card, "Info/Body", exists ? BodyCaption(body) : "EMPTY SLOT");
        SetLabel(card, "Info/Coins", exists ? std::to_string(prefs.GetInt(ProfileKey(n, ProfileSuffix::CoinCount), 0)) : "-");
        const int levels = prefs.GetInt(ProfileKey(n, ProfileSuffix::UnlockedLevelsCount), 0);
        const int checkpoints = prefs.GetInt(ProfileKey(n, ProfileSuffix::UnlockedCheckpointsCount), 0);
        // A created profile on level 2 with 4 checkpoints reads "LEVEL 2 · 4/15".
        SetLabel(card, "Info/Progress",
                 exists ? "LEVEL " + std::to_string(levels) + " · " + std::to_string(checkpoints) + "/15" : "-");
        // Both conditions are needed, because the saved active number may still name a profile
        // that has been deleted.
        if (Entity* badge = card->Find("Badge")) Show(badge, exists && n == active);
        const char* hulls[3] = {"Info/Hull1", "Info/Hull2", "Info/Hull3"};
        // At most one hull is shown; a body of 0 or an empty profile hides all three.
        for (int b = 1; b <= 3; ++b)
            if (Entity* h = card->Find(hulls[b - 1])) Show(h, exists && body == b);
        if (Entity* info = card->Find("Info")) Show(info, exists);
        // Info and Empty take turns, so a card shows either its details or its empty state.
        if (Entity* empty = card->Find("Empty")) Show(empty, !exists);
    }
}

void SaveProfileHandler::Describe(Describer<SaveProfileHandler>& d) {
    // Brings in what the base class describes, so this type is registered with those members as
    // well as its own.
    d.Inherit<VehicleData>();
    d.Field("resetIndex", &SaveProfileHandler::resetIndex);
    d.Field("p1DeleteButton", &SaveProfileHandler::p1DeleteButton);
    d.Field("p2DeleteButton", &SaveProfileHandler::p2DeleteButton);
    d.Field("p3DeleteButton", &SaveProfileHandler::p3DeleteButton);
    d.Field("p1SelectButton", &SaveProfileHandler::p1SelectButton);
    d.Field("p2SelectButton", &SaveProfileHandler::p2SelectButton);
    d.Field("p3SelectButton", &SaveProfileHandler::p3SelectButton);
    d.Field("p1CreateButton", &SaveProfileHandler::p1CreateButton);
    d.Field("p2CreateButton", &SaveProfileHandler::p2CreateButton);
    d.Field("p3CreateButton", &SaveProfileHandler::p3CreateButton);
    d.Field("leftScrollButton", &SaveProfileHandler::leftScrollButton);
    d.Field("rightScrollButton", &SaveProfileHandler::rightScrollButton);
    d.Field("slidingUI", &SaveProfileHandler::slidingUI);
    d.Field("createNewUI", &SaveProfileHandler::createNewUI);
    d.Field("p1Card", &SaveProfileHandler::p1Card);
    d.Field("p2Card", &SaveProfileHandler::p2Card);
    d.Field("p3Card", &SaveProfileHandler::p3Card);
    d.Method("SetNewProfileIndex", &SaveProfileHandler::SetNewProfileIndex);
    d.Method("SetVehicleType", &SaveProfileHandler::SetVehicleType);
    d.Method("SetActiveProfileIndex", &SaveProfileHandler::SetActiveProfileIndex);
    d.Method("SelectCreatedProfile", &SaveProfileHandler::SelectCreatedProfile);
    d.Method("DisplayDeleteButtons", &SaveProfileHandler::DisplayDeleteButtons);
    d.Method("SetResetIndex", &SaveProfileHandler::SetResetIndex);
    d.Method("ResetProfileByIndex", &SaveProfileHandler::ResetProfileByIndex);
    d.Method("DeleteMethod", &SaveProfileHandler::DeleteMethod);
    d.Method("ResetAllProfiles", &SaveProfileHandler::ResetAllProfiles);
    d.Method("InvokeButtonMethod", &SaveProfileHandler::InvokeButtonMethod);
    d.Method("ScrollUI", &SaveProfileHandler::ScrollUI);
    d.Method("NewScrollUI", &SaveProfileHandler::NewScrollUI);
    d.Method("NewScrollUILeft", &SaveProfileHandler::NewScrollUILeft);
    d.Method("RefreshCards", &SaveProfileHandler::RefreshCards);
}

}  // namespace ts

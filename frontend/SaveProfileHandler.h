#pragma once
// The profile table of the home scene: three save profiles side by side on a sliding panel.
// A profile that does not exist offers its create button (choose a body); one that exists its
// select and delete buttons. Selecting makes it the active profile and shows its tank on the
// home's stand (the handler is a build loader, like the level's). The first visit after
// installation initialises all three profiles; saved data no screen could show is mended first
// (ProfileRepair). Everything is written the moment it changes.
//
// Each profile's card may carry labels the handler fills in: "Info/Body", "Info/Coins",
// "Info/Progress" (texts) and "Badge" (shown on the active profile).

#include <string>

#include "platform/core/Ref.h"
#include "vehicle/VehicleData.h"

namespace ts {

class RectTransform;

class SaveProfileHandler : public VehicleData {
    TS_COMPONENT(SaveProfileHandler)
public:
    static constexpr const char* nullString = "NULL";
    static constexpr float kPageWidth = 1340;  // the sliding panel's pages lie this far apart

    int resetIndex = 0;
    Ref<Entity> p1DeleteButton, p2DeleteButton, p3DeleteButton;
    Ref<Entity> p1SelectButton, p2SelectButton, p3SelectButton;
    Ref<Entity> p1CreateButton, p2CreateButton, p3CreateButton;
    Ref<Entity> leftScrollButton, rightScrollButton;
    Ref<RectTransform> slidingUI;
    Ref<Entity> createNewUI;
    Ref<Entity> p1Card, p2Card, p3Card;  // optional: the labels of each profile's card

    void Start() override;

    void SetNewProfileIndex(int index);
    void SetVehicleType(int _type);
    void SetActiveProfileIndex(int index);
    // Selects the profile being created (the create flow ends with the new tank on the stand).
    void SelectCreatedProfile() { SetActiveProfileIndex(activeProfileCheck); }
    void DisplayDeleteButtons();
    void SetResetIndex(int _resetIndex);
    void ResetProfileByIndex();
    void DeleteMethod();
    void ResetAllProfiles();
    void InvokeButtonMethod();
    void ScrollUI(bool moveRight);
    void NewScrollUI(Entity* rect);
    void NewScrollUILeft(Entity* rect);
    // Fills the cards' labels from the saved profiles.
    void RefreshCards();

    static void Describe(Describer<SaveProfileHandler>& d);

private:
    Entity* DeleteButton(int n) const;
    Entity* SelectButton(int n) const;
    Entity* CreateButton(int n) const;
    Entity* Card(int n) const;
    void ShowButtons(int n, bool exists);
    void UpdateScrollButtons(float x, bool movedRight);
};

}  // namespace ts

/*
 * Changes the player's stored choices from a settings panel and arranges two on-screen controls to
 * match. A change is written to the preference store, announced through SettingsRevision::Changed,
 * and then the labels are redrawn from the store, so they show what was saved. HandedControls
 * compares the revision number in Update and re-reads its settings when it differs; the two
 * classes do not call each other. Key capture waits in capturing_ until Update accepts a press,
 * and a restore goes from OpenRestore, which picks the backup, to RestoreNewestBackup, which uses
 * it.
 */
#include "level/PlayerSettings.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "data/Settings.h"
#include "platform/input/Input.h"
#include "frontend/SceneLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefBackup.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace ts {

namespace {

// A scene may leave a label out: an empty reference is skipped.
void SetLabel(const Ref<Text>& t, const std::string& s) {
    if (Text* text = t.get()) text->SetText(s);
}

// "12345678" becomes "1234-56-78". Any other length comes back unchanged, which keeps substr in
// range; the characters are not checked.
std::string Day(const std::string& yyyymmdd) {
    return yyyymmdd.size() == 8 ? yyyymmdd.substr(0, 4) + "-" + yyyymmdd.substr(4, 2) + "-" + yyyymmdd.substr(6, 2) : yyyymmdd;
}

}  // namespace

void PlayerSettings::OnEnable() { RefreshLabels(); }

// Redraws all the labels, so callers need not say what changed. The defaults describe a player who
// has saved nothing: vsync and shake on, hold to flip, right-handed. VSyncOff and ScreenShakeOff
// store the negative, so true reads as OFF.
void PlayerSettings::RefreshLabels() {
    PrefStore& p = Prefs::Get();
    SetLabel(frameRateLabel, std::string("FRAME RATE: ") + FrameRateLabel(p.GetInt(keys::FrameRateMode, 0)));
    SetLabel(vsyncLabel, p.GetBool(keys::VSyncOff, false) ? "VSYNC: OFF" : "VSYNC: ON");
    SetLabel(flipLabel, p.GetBool(keys::FlipToggle, false) ? "FLIP: TAP ON / OFF" : "FLIP: HOLD");
    SetLabel(shakeLabel, p.GetBool(keys::ScreenShakeOff, false) ? "SCREEN SHAKE: OFF" : "SCREEN SHAKE: ON");
    SetLabel(handLabel, p.GetBool(keys::LeftHanded, false) ? "CONTROLS: LEFT-HANDED" : "CONTROLS: RIGHT-HANDED");
    SetLabel(shapeCuesLabel, p.GetBool(keys::ShapeCues, false) ? "SHAPE CUES: ON" : "SHAPE CUES: OFF");
    SetLabel(largeTextLabel, p.GetBool(keys::LargeText, false) ? "LARGER TEXT: ON" : "LARGER TEXT: OFF");
    SetLabel(jumpKeyLabel, capturing_ == 1 ? "JUMP: PRESS A KEY OR BUTTON" : BindingLabel(true));
    SetLabel(flipKeyLabel, capturing_ == 2 ? "FLIP: PRESS A KEY OR BUTTON" : BindingLabel(false));
}

std::string PlayerSettings::BindingLabel(bool jump) {
    PrefStore& p = Prefs::Get();
    std::string key = p.GetString(jump ? keys::KeyJump : keys::KeyFlip, "");
    // The store holds the controller button plus one, leaving 0 for "not chosen": 0 gives -1 and
    // the usual A or B, 1 gives button 0. Update writes the same offset, so the two must change
    // together.
    const int pad = p.GetInt(jump ? keys::PadJump : keys::PadFlip, 0) - 1;
    if (key.empty()) key = jump ? "SPACE / UP / W" : "SHIFT / DOWN / S";
    std::string s = std::string(jump ? "JUMP: " : "FLIP: ") + key + " - PAD " +
                    (pad >= 0 ? ControllerButtonName(pad) : jump ? "A" : "B");
    // toupper is undefined for negative values, which a plain char may hold, hence the cast.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A second press cancels the capture, and a press while FLIP is waiting switches to JUMP: 1
// becomes 0, 2 becomes 1. With one field for both, two captures cannot wait together.
void PlayerSettings::CaptureJumpKey() {
    capturing_ = capturing_ == 1 ? 0 : 1;
    RefreshLabels();
}

void PlayerSettings::CaptureFlipKey() {
    capturing_ = capturing_ == 2 ? 0 : 2;
    RefreshLabels();
}

void PlayerSettings::Update() {
    if (!capturing_) return;
    const bool jump = capturing_ == 1;
    PrefStore& p = Prefs::Get();
    const int key = Input::AnyKeyDown();
    const int pad = Input::AnyControllerButtonDown();
    static const int kBackspace = Input::KeyCode("Backspace");
    static const int kPanelKeys[] = {Input::KeyCode("Escape"), Input::KeyCode("Return"), Input::KeyCode("Tab"),
                                     Input::KeyCode("Up"),     Input::KeyCode("Down"),   Input::KeyCode("Left"),
                                     Input::KeyCode("Right")};
    bool changed = false;
    // Tested first, or the next branch would bind Backspace as an ordinary key. It clears the key
    // and the controller button, whereas the other branches replace one and leave the other.
    if (key == kBackspace) {
        p.SetString(jump ? keys::KeyJump : keys::KeyFlip, "");
        p.SetInt(jump ? keys::PadJump : keys::PadFlip, 0);
        changed = true;
    } else if (key > 0 && std::find(std::begin(kPanelKeys), std::end(kPanelKeys), key) == std::end(kPanelKeys)) {
        p.SetString(jump ? keys::KeyJump : keys::KeyFlip, Input::KeyName(key));
        changed = true;
    } else if (pad >= 0 && pad != static_cast<int>(ControllerButton::Start) && pad != static_cast<int>(ControllerButton::Back)) {
        // Reached when no key that can be bound went down, so the keyboard wins if both are
        // pressed. After Start or Back the capture goes on waiting.
        p.SetInt(jump ? keys::PadJump : keys::PadFlip, pad + 1);
        changed = true;
    }
    if (!changed) return;
    // Cleared before the labels are redrawn, or the label would still ask for a key.
    capturing_ = 0;
    SettingsRevision::Changed();
    RefreshLabels();
}

void PlayerSettings::CycleFrameRate() {
    PrefStore& p = Prefs::Get();
    // The remainder takes the last mode back to 0.
    p.SetInt(keys::FrameRateMode, (p.GetInt(keys::FrameRateMode, 0) + 1) % kFrameRateModeCount);
    SettingsRevision::Changed();
    RefreshLabels();
}

// The default must match the one in RefreshLabels, or the first press would seem to do nothing. An
// unset key reads false, so that press stores true; for VSyncOff this turns vsync off.
void PlayerSettings::Toggle(const char* key) {
    PrefStore& p = Prefs::Get();
    p.SetBool(key, !p.GetBool(key, false));
    SettingsRevision::Changed();
    RefreshLabels();
}

void PlayerSettings::ToggleVSync() { Toggle(keys::VSyncOff); }
void PlayerSettings::ToggleFlipMode() { Toggle(keys::FlipToggle); }
void PlayerSettings::ToggleScreenShake() { Toggle(keys::ScreenShakeOff); }
void PlayerSettings::ToggleLeftHanded() { Toggle(keys::LeftHanded); }
void PlayerSettings::ToggleShapeCues() { Toggle(keys::ShapeCues); }
void PlayerSettings::ToggleLargeText() { Toggle(keys::LargeText); }

void PlayerSettings::OpenRestore() {
    // Cleared first, so a choice from an earlier opening cannot outlive a search that finds
    // nothing.
    backup_.clear();
    std::string message;
    // Backups are found beside the SQLite file; with another kind of store the cast gives null and
    // the panel just explains why.
    auto* store = dynamic_cast<SqlitePrefStore*>(&Prefs::Get());
    if (!store) {
        message = "This session\ncannot save: nothing\nto restore.";
    } else {
        std::vector<BackupInfo> list = ListBackups(store->Path().parent_path());
        if (list.empty()) {
            message = "No backup yet:\none is made each\nday the game starts.";
        } else {
            // Takes the first entry as the newest, so this relies on the order ListBackups
            // returns.
            backup_ = list[0].file.string();
            message = "Restore the save\nof " + Day(list[0].day) + "?\nYours is kept aside.";
        }
    }
    SetLabel(restoreMessage, message);
    if (Entity* b = restoreConfirm.get()) b->SetActive(!backup_.empty());
    if (Entity* panel = restorePanel.get()) panel->SetActive(true);
}

void PlayerSettings::CloseRestore() {
    if (Entity* panel = restorePanel.get()) panel->SetActive(false);
}

void PlayerSettings::RestoreNewestBackup() {
    auto* store = dynamic_cast<SqlitePrefStore*>(&Prefs::Get());
    if (!store || backup_.empty()) return CloseRestore();
    std::filesystem::path kept;
    std::string err;
    // On failure the panel stays open with a general message, the details go to the log, and the
    // hidden button prevents a repeat until OpenRestore has run again.
    if (!RestoreBackup(*store, store->Path().parent_path(), backup_, &kept, &err)) {
        Log::Error("restore: " + err);
        SetLabel(restoreMessage, "The backup could not be restored; your save is as it was.");
        if (Entity* b = restoreConfirm.get()) b->SetActive(false);
        return;
    }
    Log::Info("restored " + backup_ + "; the save as it was is kept as " + kept.string());
    // Any setting may differ in the restored save, so the watchers have to read theirs again.
    SettingsRevision::Changed();
    backup_.clear();
    // The run in progress belongs to the save that was replaced: leave it before it writes.
    world().SetTimeScale(1);
    // If afterRestoreScene does not exist the active scene is loaded again, which also ends the
    // run in progress.
    const std::string next = world().SceneExists(afterRestoreScene) ? afterRestoreScene : world().activeScene();
    if (!next.empty()) SceneLoader::Load(world(), next);
}

// A new field or method has to be registered here as well before it can be reached by name.
void PlayerSettings::Describe(Describer<PlayerSettings>& d) {
    d.Field("frameRateLabel", &PlayerSettings::frameRateLabel);
    d.Field("vsyncLabel", &PlayerSettings::vsyncLabel);
    d.Field("flipLabel", &PlayerSettings::flipLabel);
    d.Field("shakeLabel", &PlayerSettings::shakeLabel);
    d.Field("handLabel", &PlayerSettings::handLabel);
    d.Field("shapeCuesLabel", &PlayerSettings::shapeCuesLabel);
    d.Field("largeTextLabel", &PlayerSettings::largeTextLabel);
    d.Field("jumpKeyLabel", &PlayerSettings::jumpKeyLabel);
    d.Field("flipKeyLabel", &PlayerSettings::flipKeyLabel);
    d.Field("restorePanel", &PlayerSettings::restorePanel);
    d.Field("restoreMessage", &PlayerSettings::restoreMessage);
    d.Field("restoreConfirm", &PlayerSettings::restoreConfirm);
    d.Field("afterRestoreScene", &PlayerSettings::afterRestoreScene);
    d.Method("CycleFrameRate", &PlayerSettings::CycleFrameRate);
    d.Method("CaptureJumpKey", &PlayerSettings::CaptureJumpKey);
    d.Method("CaptureFlipKey", &PlayerSettings::CaptureFlipKey);
    d.Method("ToggleVSync", &PlayerSettings::ToggleVSync);
    d.Method("ToggleFlipMode", &PlayerSettings::ToggleFlipMode);
    d.Method("ToggleScreenShake", &PlayerSettings::ToggleScreenShake);
    d.Method("ToggleLeftHanded", &PlayerSettings::ToggleLeftHanded);
    d.Method("ToggleShapeCues", &PlayerSettings::ToggleShapeCues);
    d.Method("ToggleLargeText", &PlayerSettings::ToggleLargeText);
    d.Method("OpenRestore", &PlayerSettings::OpenRestore);
    d.Method("CloseRestore", &PlayerSettings::CloseRestore);
    d.Method("RestoreNewestBackup", &PlayerSettings::RestoreNewestBackup);
}

// ---- left-handed layout -------------------------------------------------------------------

void HandedControls::Start() { Update(); }

// Start calls this too, and revision_ begins at the largest unsigned value, so the first call
// normally applies the settings at once.
void HandedControls::Update() {
    // Keys and controller buttons hide the on-screen controls; a touch or a click shows them.
    bool show = shown_;
    if (Input::AnyKeyDown() >= 0 || Input::AnyControllerButtonDown() >= 0) show = false;
    // Tested second, so a touch in the same frame as a key press wins.
    if (Input::PointerDown() || Input::touchCount() > 0) show = true;
    if (show != shown_) {
        shown_ = show;
        for (RectTransform* r : {jumpControl.get(), flipControl.get()})
            if (r)
                if (auto* g = r->entity().GetComponent<CanvasGroup>()) g->alpha = show ? 1.0f : 0.0f;
    }
    // The fade above is checked each frame; what follows runs when the revision has moved.
    if (revision_ == SettingsRevision::Current()) return;
    revision_ = SettingsRevision::Current();
    leftHanded_ = Prefs::Get().GetBool(keys::LeftHanded, false);
    if (Text* t = flipCaption.get()) t->SetText(Prefs::Get().GetBool(keys::FlipToggle, false) ? "TAP: FLIP" : "HOLD: FLIP");
    Apply();
}

void HandedControls::Apply() {
    RectTransform* jump = jumpControl.get();
    RectTransform* flip = flipControl.get();
    if (!jump || !flip) return;
    // Recorded once, before the first move: reading the positions after a mirrored placement would
    // take the mirrored layout for the authored one.
    if (!captured_) {
        // The authored (right-handed) layout: JUMP at the left edge, FLIP at the right.
        jumpAnchorX_ = jump->anchorMin.x;
        flipAnchorX_ = flip->anchorMin.x;
        jumpX_ = jump->anchoredPosition().x;
        flipX_ = flip->anchoredPosition().x;
        captured_ = true;
    }
    // Expects a control anchored at a single x, since one value goes to both anchors. The vertical
    // position is kept.
    auto place = [](RectTransform* r, float anchorX, float x) {
        r->anchorMin.x = anchorX;
        r->anchorMax.x = anchorX;
        r->SetAnchoredPosition(Vec2{x, r->anchoredPosition().y});
    };
    // Mirrors about the parent's middle: anchor 0 with x 120 becomes anchor 1 with x -120. Both
    // branches start from the recorded numbers, so switching back and forth does not drift.
    if (leftHanded_) {
        place(jump, 1 - jumpAnchorX_, -jumpX_);
        place(flip, 1 - flipAnchorX_, -flipX_);
    } else {
        place(jump, jumpAnchorX_, jumpX_);
        place(flip, flipAnchorX_, flipX_);
    }
}

void HandedControls::Describe(Describer<HandedControls>& d) {
    d.Field("jumpControl", &HandedControls::jumpControl);
    d.Field("flipControl", &HandedControls::flipControl);
    d.Field("flipCaption", &HandedControls::flipCaption);
}

}  // namespace ts

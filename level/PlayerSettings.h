#pragma once
// The player's own settings in the level's SETTINGS panel (beside the volume sliders): frame
// rate, vsync, flip as hold or toggle, screen shake, the left-handed layout, and RESTORE BACKUP,
// which goes back to the newest daily copy of the save (the save as it is kept aside first) and
// then leaves for the home scene, so nothing of the run in progress is written over it.
// Every change is saved at once and announced through SettingsRevision, which the components
// that apply a setting watch.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class Text;
class RectTransform;

class PlayerSettings : public Component {
    TS_COMPONENT(PlayerSettings)
public:
    Ref<Text> frameRateLabel;
    Ref<Text> vsyncLabel;
    Ref<Text> flipLabel;
    Ref<Text> shakeLabel;
    Ref<Text> handLabel;
    Ref<Text> shapeCuesLabel;   // "SHAPE CUES: ON"
    Ref<Text> largeTextLabel;   // "LARGER TEXT: ON"
    Ref<Text> jumpKeyLabel;     // "JUMP: SPACE / UP / W · PAD A"
    Ref<Text> flipKeyLabel;
    Ref<Entity> restorePanel;   // the confirmation
    Ref<Text> restoreMessage;   // what the confirmation says (the backup's day, or why not)
    Ref<Entity> restoreConfirm; // its RESTORE button, hidden when there is nothing to restore
    std::string afterRestoreScene = "HomeScene";

    void OnEnable() override;
    void OnDisable() override { capturing_ = 0; }

    void CycleFrameRate();
    void ToggleVSync();
    void ToggleFlipMode();
    void ToggleScreenShake();
    void ToggleLeftHanded();
    void ToggleShapeCues();
    void ToggleLargeText();
    void OpenRestore();
    void CloseRestore();
    void RestoreNewestBackup();
    void RefreshLabels();
    // JUMP / FLIP keys: the next key or controller button pressed becomes the action's
    // (Backspace goes back to the usual ones; the panel's own keys, Escape, Enter, Tab and the
    // arrows, are not taken).
    void CaptureJumpKey();
    void CaptureFlipKey();
    void Update() override;
    bool capturing() const { return capturing_ != 0; }

    static void Describe(Describer<PlayerSettings>& d);

private:
    void Toggle(const char* key);
    std::string BindingLabel(bool jump);
    std::string backup_;  // the backup the open confirmation offers
    int capturing_ = 0;   // 0 none, 1 jump, 2 flip
};

// The on-screen JUMP and FLIP controls as the player set them, as soon as a setting changes:
// mirrored for the left hand (JUMP at the right edge, FLIP at the left), and FLIP's caption
// saying whether it is held or tapped on and off. While the player uses a keyboard or a
// controller the two fade out (they still answer a touch); the first touch or click brings them
// back. Their CanvasGroups carry the fade.
class HandedControls : public Component {
    TS_COMPONENT(HandedControls)
public:
    Ref<RectTransform> jumpControl;
    Ref<RectTransform> flipControl;
    Ref<Text> flipCaption;

    void Start() override;
    void Update() override;
    bool leftHanded() const { return leftHanded_; }
    bool controlsShown() const { return shown_; }

    static void Describe(Describer<HandedControls>& d);

private:
    void Apply();
    unsigned revision_ = ~0u;
    bool leftHanded_ = false;
    bool shown_ = true;
    bool captured_ = false;
    float jumpAnchorX_ = 0, flipAnchorX_ = 1;
    float jumpX_ = 0, flipX_ = 0;
};

}  // namespace ts

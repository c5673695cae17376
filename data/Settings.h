#pragma once
// The player's own settings, kept in the save store beside the progress. Every key reads as
// the game's usual behaviour when it is absent (the store's reads default to 0 / false).

#include <vector>

#include "platform/prefs/PrefStore.h"

namespace ts {

namespace keys {
// int: 0 draws at most 60 frames a second (the default), 1 at most 30, 2 as fast as it can.
inline constexpr const char* FrameRateMode = "FrameRateMode";
// bool: true presents frames without waiting for the display's refresh.
inline constexpr const char* VSyncOff = "VSyncOff";
// bool: true makes FLIP a toggle (one press starts the flip, the next ends it) instead of a hold.
inline constexpr const char* FlipToggle = "FlipToggle";
// bool: true keeps the camera still when the tank is hit or lands hard.
inline constexpr const char* ScreenShakeOff = "ScreenShakeOff";
// bool: true mirrors the on-screen JUMP and FLIP controls (jump on the left).
inline constexpr const char* LeftHanded = "LeftHanded";
// bool: true gives shots, the boss's shells, hazards and pickups each an outline of their own
// shape (level/ShapeCues.h), so they differ by more than their colours.
inline constexpr const char* ShapeCues = "ShapeCues";
// bool: true draws the HUD's and the panels' text larger (kLargeTextScale), as far as each
// label's box allows.
inline constexpr const char* LargeText = "LargeText";
// string: the keyboard key of JUMP / FLIP by name ("J", "Left Ctrl"); absent or "" keeps the
// usual ones (Space, Up, W / Shift, Down, S).
inline constexpr const char* KeyJump = "KeyJump";
inline constexpr const char* KeyFlip = "KeyFlip";
// int: the controller button of JUMP / FLIP, ControllerButton + 1; 0 keeps the usual (A / B).
inline constexpr const char* PadJump = "PadJump";
inline constexpr const char* PadFlip = "PadFlip";
}  // namespace keys

inline constexpr float kLargeTextScale = 1.25f;

enum class FrameRateMode : int { Fps60 = 0, Fps30 = 1, Uncapped = 2 };
inline constexpr int kFrameRateModeCount = 3;

// The frame rate cap of a mode (0 for uncapped); a value outside the modes reads as 60.
int FrameRateCap(int mode);
const char* FrameRateLabel(int mode);  // "60 FPS", "30 FPS", "UNCAPPED"

// Screens that change a setting call Changed(); whoever applies settings compares revisions
// instead of reading the store every frame.
class SettingsRevision {
public:
    static unsigned Current() { return revision_; }
    static void Changed() { ++revision_; }

private:
    static inline unsigned revision_ = 0;
};

// Hands the chosen keys and buttons (above) to the input layer.
void ApplyControlBindings(PrefStore& prefs);
const char* ControllerButtonName(int button);  // "A", "B", "X", "Y", "LB", "RB", ...

struct SettingKey {
    const char* key;
    PrefType type;
};
const std::vector<SettingKey>& SettingKeys();

}  // namespace ts

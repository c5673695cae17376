/*
 * Translates stored control and frame rate choices into values the game can use.
 * ApplyControlBindings reads the store only when it is called, so a changed binding needs another
 * call to reach Input. The frame rate and button name functions are lookups with a fallback for
 * unknown numbers, and SettingKeys lists the settings for the save schema.
 */
#include "data/Settings.h"

#include <string>

#include "platform/input/Input.h"

namespace ts {

int FrameRateCap(int mode) {
    switch (static_cast<FrameRateMode>(mode)) {
        case FrameRateMode::Fps30: return 30;
        case FrameRateMode::Uncapped: return 0;
        default: return 60;
    }
}

const char* FrameRateLabel(int mode) {
    switch (static_cast<FrameRateMode>(mode)) {
        case FrameRateMode::Fps30: return "30 FPS";
        case FrameRateMode::Uncapped: return "UNCAPPED";
        // Has to fall back the same way as FrameRateCap: mode 7 is capped at 60 and labelled so.
        default: return "60 FPS";
    }
}

void ApplyControlBindings(PrefStore& prefs) {
    for (const char* action : {"jump", "flip"}) {
        // The first letter picks the store keys; an action other than jump reads the flip ones.
        const bool jump = action[0] == 'j';
        const std::string key = prefs.GetString(jump ? keys::KeyJump : keys::KeyFlip, "");
        const int pad = prefs.GetInt(jump ? keys::PadJump : keys::PadFlip, 0);
        // Buttons are stored plus one, so an absent 0 becomes -1 and a stored 3 becomes 2, the X
        // button.
        Input::SetActionBinding(action, key.empty() ? -1 : Input::KeyCode(key), pad - 1);
    }
}

const char* ControllerButtonName(int b) {
    static const char* const names[] = {"A", "B", "X", "Y", "BACK", "START", "LB", "RB", "UP", "DOWN", "LEFT", "RIGHT"};
    // Twelve names: 0 to 11 are valid, while -1 and 12 give an empty string.
    return b >= 0 && b < static_cast<int>(sizeof names / sizeof names[0]) ? names[b] : "";
}

const std::vector<SettingKey>& SettingKeys() {
    static const std::vector<SettingKey> k = {{keys::FrameRateMode, PrefType::Int},
                                              {keys::VSyncOff, PrefType::Bool},
                                              {keys::FlipToggle, PrefType::Bool},
                                              {keys::ScreenShakeOff, PrefType::Bool},
                                              {keys::LeftHanded, PrefType::Bool},
                                              {keys::ShapeCues, PrefType::Bool},
                                              {keys::LargeText, PrefType::Bool},
                                              {keys::KeyJump, PrefType::String},
                                              {keys::KeyFlip, PrefType::String},
                                              {keys::PadJump, PrefType::Int},
                                              {keys::PadFlip, PrefType::Int}};
    return k;
}

}  // namespace ts

#include "data/Settings.h"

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
        default: return "60 FPS";
    }
}

const std::vector<SettingKey>& SettingKeys() {
    static const std::vector<SettingKey> k = {{keys::FrameRateMode, PrefType::Int},
                                              {keys::VSyncOff, PrefType::Bool},
                                              {keys::FlipToggle, PrefType::Bool},
                                              {keys::ScreenShakeOff, PrefType::Bool},
                                              {keys::LeftHanded, PrefType::Bool}};
    return k;
}

}  // namespace ts

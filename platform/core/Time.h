#pragma once
// The game clock. Frame ticks run on a fixed clock at the rate the scene asks for; physics steps
// every kFixedDelta of scaled time.

#include <cstdint>

namespace ts {

struct Time {
    static constexpr float kFixedDelta = 0.02f;

    float timeScale = 1.0f;
    float deltaTime = 0;          // scaled frame time of this tick (kFixedDelta inside a physics step)
    float unscaledDeltaTime = 0;  // real frame time of this tick
    double time = 0;              // scaled game time since start
    double unscaledTime = 0;      // real game time since start
    uint64_t frameCount = 0;      // frame ticks since start
    int targetFrameRate = 300;
    bool inFixedStep = false;

    float TickSeconds() const { return 1.0f / static_cast<float>(targetFrameRate > 0 ? targetFrameRate : 300); }
};

}  // namespace ts

#pragma once
// Hides its own entity `DisableTime` seconds (scaled) after each activation: effects and corpses
// that come from pools and go back to them.

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"

namespace ts {

class SelfDisable : public Component {
    TS_COMPONENT(SelfDisable)
public:
    int DisableTime = 0;

    void OnEnable() override;
    void Start() override;
    void DisableObject();

    static void Describe(Describer<SelfDisable>& d);

private:
    void Schedule();
};

}  // namespace ts

#pragma once
// Shows `ObjectToActive` `TimeToActive` seconds (scaled) after its first tick.

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"

namespace ts {

class DelayActive : public Component {
    TS_COMPONENT(DelayActive)
public:
    Ref<Entity> ObjectToActive;
    float TimeToActive = 0;

    void Start() override;
    void ActiveObject();

    static void Describe(Describer<DelayActive>& d);
};

}  // namespace ts

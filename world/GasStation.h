#pragma once
// The gas station's entry: when the vehicle drives into the trigger zone the level controller
// stops the game and opens the service panel.

#include "platform/core/Component.h"

namespace ts {

class GasStation : public Component {
    TS_COMPONENT(GasStation)
public:
    void OnTriggerEnter(Collider& other) override;
    static void Describe(Describer<GasStation>&) {}
};

}  // namespace ts

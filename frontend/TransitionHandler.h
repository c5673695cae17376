#pragma once
// A sine-wave mover for menu art (an authored event calls TransitionValues to bob an entity)
// and a clamped counter, `Stabilizer`, that authored events add to, multiply and subtract from.

#include "platform/core/Component.h"

namespace ts {

class TransitionHandler : public Component {
    TS_COMPONENT(TransitionHandler)
public:
    // 0..100: every write is clamped. No component reads it.
    static int Stabilizer;

    // Moves the entity to (x, -(sin(t × speed) × value), z), t the scaled time since start;
    // once per call.
    void TransitionValues(float _value, float _speed);
    void Add();       // + 40
    void multipl();   // × 3
    void subtract();  // − 10
    // The bob as an authored event: TransitionValues(bobValue, bobSpeed) every frame tick while
    // `bobEveryFrame` is set (the home's tank stand floats this way).
    float bobValue = 0;
    float bobSpeed = 1;
    bool bobEveryFrame = false;
    void Bob() { TransitionValues(bobValue, bobSpeed); }  // bound: one bob with the authored values
    void Update() override;

    static void SetStabilizer(int v);
    static void Describe(Describer<TransitionHandler>& d);
};

}  // namespace ts

#pragma once
// The two stepping buttons of a scroll bar: each moves the bar by `Step` and is pressable only
// while the bar can still move its way; pressing one makes the other pressable again.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class Scrollbar;
class Button;

class ScrollbarIncrementer : public Component {
    TS_COMPONENT(ScrollbarIncrementer)
public:
    Ref<Scrollbar> Target;
    Ref<Button> TheOtherButton;
    float Step = 0.1f;

    // False (and the error "Setup ScrollbarIncrementer first!" logged) without both references.
    bool Increment();
    bool Decrement();

    void IncrementBound() { Increment(); }
    void DecrementBound() { Decrement(); }

    static void Describe(Describer<ScrollbarIncrementer>& d);

private:
    bool StepBy(float delta, float stopAt);
};

}  // namespace ts

/*
 * Steps a scroll bar up or down through one shared routine, which also updates both buttons'
 * interactable state.
 */
#include "frontend/ScrollbarIncrementer.h"

#include <algorithm>

#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/ui/Widgets.h"

namespace ts {

bool ScrollbarIncrementer::StepBy(float delta, float stopAt) {
    Scrollbar* bar = Target.get();
    Button* other = TheOtherButton.get();
    if (!bar || !other) {
        Log::Error("Setup ScrollbarIncrementer first!");
        return false;
    }
    // The clamp lands exactly on the end value: 0.95 plus 0.1 becomes 1.0. The exact float
    // comparison below relies on that.
    bar->SetValue(std::clamp(bar->value + delta, 0.0f, 1.0f));
    // The component's own button is optional; the two references checked above are not.
    if (Button* own = GetComponent<Button>()) own->SetInteractable(bar->value != stopAt);
    other->SetInteractable(true);
    return true;
}

bool ScrollbarIncrementer::Increment() { return StepBy(Step, 1.0f); }
bool ScrollbarIncrementer::Decrement() { return StepBy(-Step, 0.0f); }

void ScrollbarIncrementer::Describe(Describer<ScrollbarIncrementer>& d) {
    d.Field("Target", &ScrollbarIncrementer::Target);
    d.Field("TheOtherButton", &ScrollbarIncrementer::TheOtherButton);
    d.Field("Step", &ScrollbarIncrementer::Step);
    d.Method("Increment", &ScrollbarIncrementer::IncrementBound);
    d.Method("Decrement", &ScrollbarIncrementer::DecrementBound);
}

}  // namespace ts

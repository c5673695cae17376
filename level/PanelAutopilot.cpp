#include "level/PanelAutopilot.h"

#include "level/PanelNavigator.h"

namespace ts {

void PanelAutopilot::OnSceneUnloading(World&) { panel_ = nullptr; }

void PanelAutopilot::BeforeTick(World& w) {
    PanelNavigator* top = PanelNavigator::Top();
    const double now = w.time().unscaledTime;
    if (top != panel_.get()) {
        panel_ = top;
        shownAt_ = now;
    }
    if (!top || now - shownAt_ < kThinkTime) return;
    // The next press waits its own moment, whether or not it opened another panel.
    shownAt_ = now;
    if (top->PressForAutopilot()) ++pressed_;
}

}  // namespace ts

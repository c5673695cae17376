#pragma once
// The --autopilot's hands on the panels: while a navigated panel is the topmost open one, it
// waits a moment (real time, as a player reads the panel), then presses the panel's next
// autopilot choice, or its default button once the choices are used up. The gas station
// refuels and repairs before it leaves, a game over goes back to the checkpoint, a passed
// level goes on. It drives the panels through the same buttons a player clicks.

#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace ts {

class PanelNavigator;

class PanelAutopilot : public System {
public:
    static constexpr double kThinkTime = 0.6;  // real seconds between a panel showing and a press

    void BeforeTick(World& w) override;
    void OnSceneUnloading(World& w) override;

    int pressed() const { return pressed_; }

private:
    Ref<PanelNavigator> panel_;
    double shownAt_ = 0;
    int pressed_ = 0;
};

}  // namespace ts

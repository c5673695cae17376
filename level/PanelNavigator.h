#pragma once
// Keyboard and game-controller control of a panel's buttons (mouse and touch work on the buttons
// themselves). While its panel is the topmost open one: Left/Right, Tab and the controller's
// d-pad move the focus over the buttons, Enter (or controller A) presses the focused button,
// Escape (or controller B / Start) presses the cancel button. A key press is handled once per
// tick, by one panel, so closing one panel does not also work the panel under it.
//
//   { "type": "PanelNavigator", "buttons": ["Buttons/Restart", "Buttons/Home"],
//     "defaultButton": 0, "cancelButton": "Buttons/Home",
//     "autopilotButtons": ["Buttons/Restart"] }
//
// `autopilotButtons` are what the --autopilot presses on this panel, in order, one each time it
// opens (a button that cannot be pressed is passed over); then it presses the default button.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"

namespace ts {

class Button;

class PanelNavigator : public Component {
    TS_COMPONENT(PanelNavigator)
public:
    std::vector<Ref<Button>> buttons;
    int defaultButton = 0;
    Ref<Button> cancelButton;   // may be empty: Escape then does nothing here
    float focusScale = 1.08f;   // the focused button is drawn this much larger
    std::vector<Ref<Button>> autopilotButtons;

    int focused() const { return focus_; }
    // Presses the focused button (what Enter does).
    void PressFocused();
    void MoveFocus(int step);
    // Presses the autopilot's next choice on this panel; false when no button could be pressed.
    bool PressForAutopilot();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    static void Describe(Describer<PanelNavigator>& d);

    // Is any navigated panel open?
    static bool AnyOpen();
    // The topmost open navigated panel (the one the keys work), or null.
    static PanelNavigator* Top();
    // Claims this tick's key press; false when another handler already took it.
    static bool Consume();
    // The tick on which a controller button went down (game controllers only report held).
    static bool ControllerDown(ControllerButton b);

private:
    bool Usable(int i) const;
    void ShowFocus();
    int focus_ = -1;
    size_t autopilotStep_ = 0;
    std::vector<Vec2> baseScales_;
};

}  // namespace ts

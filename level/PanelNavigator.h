#pragma once
// Keyboard and game-controller control of a panel's sliders and buttons (mouse and touch work on
// the widgets themselves). While its panel is the topmost open one: Tab, Up/Down and the
// controller's d-pad up/down move the focus over the sliders, then the buttons; Left/Right (d-pad
// left/right) move a focused slider by `sliderStep` of its range, and otherwise move the focus
// over the buttons; Enter (or controller A) presses the focused button, Escape (or controller B /
// Start) presses the cancel button. The focused widget is drawn `focusScale` larger and in its
// selected colour. A key press is handled once per tick, by one panel, so closing one panel does
// not also work the panel under it.
//
//   { "type": "PanelNavigator", "sliders": ["Box/Music"], "buttons": ["Buttons/Restart", "Buttons/Home"],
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
class Selectable;
class Slider;

class PanelNavigator : public Component {
    TS_COMPONENT(PanelNavigator)
public:
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Slider>> sliders;
    float sliderStep = 0.1f;    // of the slider's range, per Left/Right press
    int defaultButton = 0;
    Ref<Button> cancelButton;   // may be empty: Escape then does nothing here
    float focusScale = 1.08f;   // the focused button is drawn this much larger
    std::vector<Ref<Button>> autopilotButtons;

    // The focused button, or -1 (none, or a slider has the focus).
    int focused() const { return focus_ >= SliderCount() ? focus_ - SliderCount() : -1; }
    // The focused slider, or -1.
    int focusedSlider() const { return focus_ >= 0 && focus_ < SliderCount() ? focus_ : -1; }
    // Presses the focused button (what Enter does).
    void PressFocused();
    // Over the buttons only (Left/Right away from a slider).
    void MoveFocus(int step);
    // Over the sliders, then the buttons (Tab, Up/Down).
    void MoveFocusAll(int step);
    // Moves the focused slider by `steps` × sliderStep of its range.
    void StepSlider(int steps);
    // Presses the autopilot's next choice on this panel; false when no button could be pressed.
    bool PressForAutopilot();
    // Presses the next of `autopilotButtons` only; false once they are used up.
    bool PressAutopilotChoice();

    void OnBuilt() override;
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
    int SliderCount() const { return static_cast<int>(sliders.size()); }
    int ItemCount() const { return SliderCount() + static_cast<int>(buttons.size()); }
    Selectable* Item(int i) const;  // sliders first, then buttons
    bool Usable(int i) const;
    void ShowFocus();
    int focus_ = -1;  // an item index
    size_t autopilotStep_ = 0;
    std::vector<Vec2> baseScales_;
};

}  // namespace ts

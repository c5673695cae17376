/*
 * Keeps a list of opened panels and lets the newest active one turn key and controller presses
 * into focus moves, slider steps and button presses. Focus is one index over the sliders followed
 * by the buttons, with -1 for none. OnEnable lists the panel and records its widgets' scales,
 * Update moves the focus, ShowFocus draws it from those scales, and OnDisable unlists the panel
 * and puts the scales back. The list, the claimed frame and the sampled controller state are
 * shared by all panels.
 */
#include "level/PanelNavigator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"

namespace ts {

namespace {

// Room for more panels than a scene stacks, made when the game starts, so opening a panel (the
// game over's, in the middle of a run) never allocates.
std::vector<PanelNavigator*> MakeOpenPanels() {
    std::vector<PanelNavigator*> v;
    v.reserve(16);
    return v;
}
// Non-owning pointers, the newest last. A panel has to go through OnDisable before it is
// destroyed, or its pointer would dangle here.
std::vector<PanelNavigator*> g_openPanels = MakeOpenPanels();

std::vector<PanelNavigator*>& OpenPanels() { return g_openPanels; }

// Starts at the largest value so that a claim on frame 0 succeeds.
uint64_t g_consumedFrame = ~0ull;

struct PadEdges {
    uint64_t frame = ~0ull;
    std::array<bool, static_cast<size_t>(ControllerButton::Count)> held{};
    std::array<bool, static_cast<size_t>(ControllerButton::Count)> down{};
    // The first call in a frame reads the buttons and later ones return early. A second read would
    // find `held` already set and wipe the presses before other callers saw them.
    void Sample(uint64_t now) {
        if (frame == now) return;
        frame = now;
        for (size_t i = 0; i < held.size(); ++i) {
            const bool h = Input::GetControllerButton(static_cast<ControllerButton>(i));
            down[i] = h && !held[i];
            held[i] = h;
        }
    }
};
PadEdges g_pad;

struct Keys {
    int left, right, up, down, tab, enter, keypadEnter, escape, leftShift, rightShift;
    Keys()
        : left(Input::KeyCode("Left")), right(Input::KeyCode("Right")), up(Input::KeyCode("Up")),
          down(Input::KeyCode("Down")), tab(Input::KeyCode("Tab")),
          enter(Input::KeyCode("Return")), keypadEnter(Input::KeyCode("Keypad Enter")),
          escape(Input::KeyCode("Escape")), leftShift(Input::KeyCode("Left Shift")),
          rightShift(Input::KeyCode("Right Shift")) {}
};
const Keys& K() {
    static const Keys keys;
    return keys;
}

// With no current world the frame is 0, so all calls made meanwhile count as one frame.
uint64_t Frame() {
    World* w = World::CurrentOrNull();
    return w ? w->time().frameCount : 0;
}

}  // namespace

bool PanelNavigator::AnyOpen() {
    for (PanelNavigator* p : OpenPanels())
        if (p->IsActiveAndEnabled()) return true;
    return false;
}

PanelNavigator* PanelNavigator::Top() {
    auto& open = OpenPanels();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if ((*it)->IsActiveAndEnabled()) return *it;
    return nullptr;
}

// Comparing frame numbers means nothing has to be reset: the claim lapses when the count moves on.
// Keys are not told apart, so Enter and Escape in one frame share a single claim.
bool PanelNavigator::Consume() {
    const uint64_t f = Frame();
    if (g_consumedFrame == f) return false;
    g_consumedFrame = f;
    return true;
}

bool PanelNavigator::ControllerDown(ControllerButton b) {
    g_pad.Sample(Frame());
    return g_pad.down[static_cast<size_t>(b)];
}

void PanelNavigator::OnBuilt() {
    // Sized with the scene, so that a panel opening mid-run (the game over's) allocates nothing.
    baseScales_.reserve(static_cast<size_t>(ItemCount()));
}

void PanelNavigator::OnEnable() {
    auto& open = OpenPanels();
    // Removing first keeps the panel listed once and brings it to the top.
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    open.push_back(this);
    // Items without a widget keep a scale of 1, so indices still match. The scales must be at rest
    // here, which OnDisable sees to: a widget left at 1.08 would be recorded so and drawn at
    // 1.1664.
    baseScales_.assign(static_cast<size_t>(ItemCount()), Vec2{1, 1});
    for (int i = 0; i < ItemCount(); ++i)
        if (Selectable* w = Item(i)) baseScales_[static_cast<size_t>(i)] = w->entity().localScale();
    // The buttons below may not be enabled yet while their panel is being opened: the default
    // is taken as it stands and checked when it is pressed.
    autopilotStep_ = 0;
    // defaultButton counts buttons, focus_ counts items: with 2 sliders, default 1 is item 3. A
    // default out of range leaves nothing focused.
    focus_ = defaultButton >= 0 && defaultButton < static_cast<int>(buttons.size()) ? SliderCount() + defaultButton : -1;
    ShowFocus();
}

void PanelNavigator::OnDisable() {
    auto& open = OpenPanels();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    for (int i = 0; i < ItemCount() && i < static_cast<int>(baseScales_.size()); ++i)
        if (Selectable* w = Item(i)) {
            w->entity().SetLocalScale(baseScales_[static_cast<size_t>(i)]);
            w->SetSelected(false);
        }
}

Selectable* PanelNavigator::Item(int i) const {
    if (i < 0 || i >= ItemCount()) return nullptr;
    if (i < SliderCount()) return sliders[static_cast<size_t>(i)].get();
    return buttons[static_cast<size_t>(i - SliderCount())].get();
}

// Also false for an index out of range, so a caller may index the lists once this has passed.
bool PanelNavigator::Usable(int i) const {
    Selectable* w = Item(i);
    return w && w->IsInteractable();
}

void PanelNavigator::MoveFocus(int step) {
    const int n = static_cast<int>(buttons.size());
    if (n == 0) return;
    const int s = SliderCount();
    // With no button focused, the start is chosen so that the first step lands on an end of the
    // row: right goes from -1 to button 0, left goes from 0 round to the last.
    int start = focus_ < s ? (step > 0 ? -1 : 0) : focus_ - s;
    for (int k = 1; k <= n; ++k) {
        // C++ gives -1 % 3 as -1, so n is added before the second remainder: with 3 buttons, start
        // 0 and step -1 this is (-1 + 3) % 3 = 2. If none of the n tries is usable, the focus
        // stays put.
        int i = ((start + step * k) % n + n) % n;
        if (Usable(s + i)) {
            focus_ = s + i;
            break;
        }
    }
    ShowFocus();
}

void PanelNavigator::MoveFocusAll(int step) {
    const int n = ItemCount();
    if (n == 0) return;
    int start = focus_ < 0 ? (step > 0 ? -1 : 0) : focus_;
    for (int k = 1; k <= n; ++k) {
        int i = ((start + step * k) % n + n) % n;
        if (Usable(i)) {
            focus_ = i;
            break;
        }
    }
    ShowFocus();
}

void PanelNavigator::StepSlider(int steps) {
    const int i = focusedSlider();
    if (i < 0 || !Usable(i)) return;
    Slider* s = sliders[static_cast<size_t>(i)].get();
    float step = (s->maxValue - s->minValue) * sliderStep;
    // A tenth of a short range would round to nothing: 0 to 3 gives 0.3, rounded to 0, raised to
    // 1. A range of 0 to 20 gives 2.
    if (s->wholeNumbers) step = std::max(1.0f, std::round(step));
    // Slider directions that run backwards on screen move the other way, as the eye expects.
    const bool reversed = s->direction == SliderDirection::RightToLeft || s->direction == SliderDirection::TopToBottom;
    s->SetValue(s->GetValue() + step * static_cast<float>(reversed ? -steps : steps));
}

// Works from the recorded scales, so repeated calls do not enlarge a widget further, and visiting
// all items also clears the previous focus.
void PanelNavigator::ShowFocus() {
    for (int i = 0; i < ItemCount() && i < static_cast<int>(baseScales_.size()); ++i)
        if (Selectable* w = Item(i)) {
            Vec2 s = baseScales_[static_cast<size_t>(i)];
            if (i == focus_) s = s * focusScale;
            w->entity().SetLocalScale(s);
            w->SetSelected(i == focus_);
        }
}

void PanelNavigator::PressFocused() {
    if (focusedSlider() >= 0) return;  // Enter on a slider does nothing
    // With nothing focused, or a focused button that has become unusable, the next usable one is
    // focused and pressed in the same call.
    if (!Usable(focus_)) MoveFocus(1);
    if (Usable(focus_)) buttons[static_cast<size_t>(focus_ - SliderCount())]->Invoke();
}

bool PanelNavigator::PressAutopilotChoice() {
    while (autopilotStep_ < autopilotButtons.size()) {
        // The step advances before the check, so a button passed over is not tried again until
        // OnEnable resets the step.
        Button* b = autopilotButtons[autopilotStep_++].get();
        if (b && b->IsInteractable()) {
            b->Invoke();
            return true;
        }
    }
    return false;
}

bool PanelNavigator::PressForAutopilot() {
    if (PressAutopilotChoice()) return true;
    const int s = SliderCount();  // items are the sliders, then the buttons
    int i = Usable(s + defaultButton) ? defaultButton : -1;
    for (int k = 0; i < 0 && k < static_cast<int>(buttons.size()); ++k)
        if (Usable(s + k)) i = k;
    if (i < 0) return false;
    buttons[static_cast<size_t>(i)]->Invoke();
    return true;
}

void PanelNavigator::Update() {
    // Only the panel opened last takes the keys.
    if (Top() != this) return;

    const Keys& k = K();
    const bool shift = Input::GetKey(k.leftShift) || Input::GetKey(k.rightShift);
    const bool onSlider = focusedSlider() >= 0;
    const bool right = Input::GetKeyDown(k.right) || ControllerDown(ControllerButton::DpadRight);
    const bool left = Input::GetKeyDown(k.left) || ControllerDown(ControllerButton::DpadLeft);
    // One branch runs per frame: down beats up, and both beat left and right. Shift reverses Tab
    // but not the arrows.
    if ((Input::GetKeyDown(k.tab) && !shift) || Input::GetKeyDown(k.down) || ControllerDown(ControllerButton::DpadDown)) {
        MoveFocusAll(1);
    } else if ((Input::GetKeyDown(k.tab) && shift) || Input::GetKeyDown(k.up) || ControllerDown(ControllerButton::DpadUp)) {
        MoveFocusAll(-1);
    } else if (right || left) {
        if (onSlider) StepSlider(right ? 1 : -1);
        else MoveFocus(right ? 1 : -1);
    }
    if (Input::GetKeyDown(k.enter) || Input::GetKeyDown(k.keypadEnter) || ControllerDown(ControllerButton::A)) {
        // Claimed before the focus is looked at, so Enter on a slider still uses up the frame's
        // press.
        if (Consume()) PressFocused();
    } else if (Input::GetKeyDown(k.escape) || ControllerDown(ControllerButton::B) ||
               ControllerDown(ControllerButton::Start)) {
        // Consume is tested last, so a missing or unusable cancel button leaves the press
        // unclaimed.
        if (Button* c = cancelButton.get(); c && c->IsInteractable() && Consume()) c->Invoke();
    }
}

void PanelNavigator::Describe(Describer<PanelNavigator>& d) {
    d.Field("buttons", &PanelNavigator::buttons);
    d.Field("sliders", &PanelNavigator::sliders);
    d.Field("sliderStep", &PanelNavigator::sliderStep);
    d.Field("defaultButton", &PanelNavigator::defaultButton);
    d.Field("cancelButton", &PanelNavigator::cancelButton);
    d.Field("focusScale", &PanelNavigator::focusScale);
    d.Field("autopilotButtons", &PanelNavigator::autopilotButtons);
    d.Method("PressFocused", &PanelNavigator::PressFocused);
}

}  // namespace ts

#pragma once
// Interactive UI widgets: Button, Slider, Scrollbar, ScrollView, ActionButton. They take pointer
// presses, drags and releases before the frame tick (MediaSystem::BeforeTick); they animate in
// real (unscaled) time, so they keep working while a panel holds the game at time scale 0.

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace ts {

// The colours of a widget's states; multiplied with the target graphic's colour.
struct ColorBlock {
    static constexpr const char* kStructName = "ColorBlock";
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    static void Describe(StructDescriber<ColorBlock>& d);
};

// Base of the pointer-driven widgets.
class Selectable : public Component {
public:
    static constexpr const char* kClassName = "Selectable";
    bool interactable = true;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;     // default: the Graphic on this entity
    float pressScale = 0.94f;       // size while pressed (1: no squash)

    // Interactable, active and enabled, and no CanvasGroup above says otherwise.
    bool IsInteractable() const;
    void SetInteractable(bool on) { interactable = on; }
    bool pressed() const { return pressed_; }
    bool hovered() const { return hovered_; }
    // Chosen by keyboard or controller focus (a panel's navigator sets it): drawn in the
    // selected colour while not pressed.
    void SetSelected(bool on) { selected_ = on; }
    bool selected() const { return selected_; }
    // Drawn pressed: held by a pointer (an on-screen control also while its action is held).
    virtual bool LooksPressed() const { return pressed_; }

    // Pointer events (the event system calls them; tests may too). Positions in screen pixels.
    virtual void OnPointerDown(Vec2 screen) {}
    virtual void OnDrag(Vec2 screen) {}
    virtual void OnPointerUp(Vec2 screen, bool inside) {}

    template <class T>
    static void Describe(Describer<T>& d) {
        d.Field("interactable", &T::interactable);
        d.Field("colors", &T::colors);
        d.Field("targetGraphic", &T::targetGraphic);
        d.Field("pressScale", &T::pressScale);
    }

    void OnCreate() override;
    void OnDestroy() override;
    static const std::vector<Selectable*>& All();
    // Moves the target graphic's tint towards the state colour (real time).
    void UpdateTransition(float unscaledDt, bool instant = false);
    // The event system's tick for a widget, before its transition (an action button's tap
    // from code is released here).
    virtual void StepTap() {}
    Graphic* graphic() const;

    bool pressed_ = false;
    bool hovered_ = false;
    bool selected_ = false;
    int pointerId_ = -1;

private:
    // The graphic found on this entity, looked for again only after components were added
    // anywhere (they leave only with their entity).
    mutable Graphic* ownGraphic_ = nullptr;
    mutable uint64_t ownGraphicAt_ = ~uint64_t{0};
};

//   { "type": "Button", "onClick": [ { "target": "/Game", "component": "GameManager",
//                                      "method": "PauseGame" } ] }
// A click is a press and a release over the button. Invoke() runs the bound actions as a tap
// would, also from code and the --input script's "click NAME"; a non-interactable button ignores
// taps but Invoke() still runs its actions (the caller decides).
class Button : public Selectable {
    TS_COMPONENT(Button)
public:
    ActionList onClick;

    void Invoke() { onClick.Invoke(); }
    void OnPointerUp(Vec2 screen, bool inside) override;
    static void Describe(Describer<Button>& d);
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

//   { "type": "Slider", "minValue": 0, "maxValue": 100, "value": 40, "fillRect": "Fill",
//     "handleRect": "Handle", "onValueChanged": [ ... ] }
// fillRect's anchors span from the start to the value; handleRect sits at the value.
class Slider : public Selectable {
    TS_COMPONENT(Slider)
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;   // the authored start value; read value() at run time
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    ActionList onValueChanged;

    float GetValue() const { return value; }
    // Clamps (and rounds with wholeNumbers); notifies onValueChanged when the value changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // Re-clamp the value (notifying when it moves).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    void OnCreate() override;
    void OnPointerDown(Vec2 screen) override;
    void OnDrag(Vec2 screen) override;
    // Places the fill and handle for the current value.
    void UpdateVisuals();
    static void Describe(Describer<Slider>& d);

private:
    void Set(float v, bool notify);
};

//   { "type": "Scrollbar", "direction": "BottomToTop", "size": 0.3, "handleRect": "Sliding Area/Handle" }
class Scrollbar : public Selectable {
    TS_COMPONENT(Scrollbar)
public:
    SliderDirection direction = SliderDirection::LeftToRight;
    float value = 0;      // 0..1
    float size = 0.2f;    // handle size, 0..1 of the track
    int numberOfSteps = 0;
    Ref<RectTransform> handleRect;
    ActionList onValueChanged;

    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetSize(float s);
    void OnPointerDown(Vec2 screen) override;
    void OnDrag(Vec2 screen) override;
    void UpdateVisuals();
    void OnCreate() override;
    static void Describe(Describer<Scrollbar>& d);

private:
    float grabOffset_ = 0;
};

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

// Scrolls `content` inside `viewport` by dragging (with inertia) and through its scrollbars;
// children outside the viewport are clipped.
//   { "type": "ScrollView", "content": "Viewport/Content", "viewport": "Viewport",
//     "horizontal": false, "vertical": true, "verticalScrollbar": "Scrollbar" }
class ScrollView : public Component {
    TS_COMPONENT(ScrollView)
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;    // default: this entity
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 40;
    bool clip = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    ActionList onValueChanged;      // value: the scrolled axis' normalized position

    Vec2 normalizedPosition() const;        // 0..1 per axis (0 = left / bottom)
    void SetNormalizedPosition(Vec2 p);
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    // Event-system entry points (screen pixels).
    void BeginDrag(Vec2 screen);
    void Drag(Vec2 screen);
    void EndDrag();
    void Scroll(Vec2 wheel);
    bool dragging() const { return dragging_; }
    // Inertia, elasticity and scrollbar sync, in real time (the media system calls it).
    void Step(float unscaledDt);

    void OnCreate() override;
    void OnDestroy() override;
    static void Describe(Describer<ScrollView>& d);
    static const std::vector<ScrollView*>& All();

private:
    Rect ContentInViewport() const;
    Vec2 OverflowOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 p);
    void SyncScrollbars();
    bool dragging_ = false;
    Vec2 dragStartPointer_, dragStartContent_, lastContentPos_;
    Vec2 velocity_;
    bool syncing_ = false;
};

// An on-screen control that holds a named action while pressed ("jump", "flip"), and optional
// bound actions on press and release.
//   { "type": "ActionButton", "action": "flip", "onPointerDown": [...], "onPointerUp": [...] }
class ActionButton : public Selectable {
    TS_COMPONENT(ActionButton)
public:
    std::string action;
    ActionList onPointerDown;
    ActionList onPointerUp;

    void OnPointerDown(Vec2 screen) override;
    void OnPointerUp(Vec2 screen, bool inside) override;
    void OnDisable() override;
    // A press then, on the next tick, a release (the --input script's "click NAME").
    void Tap();
    // Also pressed-looking while its action is held some other way (keys, a controller, the
    // --input script, the autopilot): the control shows what the player is doing.
    bool LooksPressed() const override;
    void StepTap() override;
    static void Describe(Describer<ActionButton>& d);

    bool tapPending_ = false;
    bool tapArmed_ = false;  // the tap's tick has begun: release at the next
    bool held_ = false;
};

}  // namespace ts

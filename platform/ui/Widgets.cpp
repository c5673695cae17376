/*
 * Implements the widgets that react to pointers: buttons, sliders, scrollbars, scroll views and
 * buttons that hold an action, with colour and press feedback shared through Selectable. The event
 * system calls OnPointerDown, OnDrag and OnPointerUp on a Selectable, and BeginDrag, Drag, EndDrag
 * and Scroll on a ScrollView; StepTap, UpdateTransition and Step then advance them over time.
 * Widgets join shared lists on creation and leave them on destruction. Slider and scrollbar values
 * show as anchors on the fill and handle rects, and pointer positions become values again through
 * the last layout. A ScrollView and its scrollbars drive each other, with syncing_ marking updates
 * that must not come back.
 */
#include "platform/ui/Widgets.h"

#include "platform/core/Actions.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/ActionRouter.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EnumCodecs.h"
#include "platform/ui/EventSystem.h"

namespace ts {

namespace {
std::vector<Selectable*>& Selectables() {
    // Room from the start for the sliders and buttons a level makes as it streams.
    static std::vector<Selectable*> v = [] {
        std::vector<Selectable*> r;
        r.reserve(1024);
        return r;
    }();
    return v;
}
std::vector<ScrollView*>& ScrollViews() {
    static std::vector<ScrollView*> v;
    return v;
}
template <class T>
void Erase(std::vector<T*>& v, T* x) {
    // Does nothing when x is not in the list; the order of the others is kept.
    auto it = std::find(v.begin(), v.end(), x);
    if (it != v.end()) v.erase(it);
}

// A screen point in the local space of a laid-out element; false when it has no canvas.
bool ScreenToLocal(const RectTransform& rt, Vec2 screen, Vec2* local) {
    // Goes from screen to canvas pixels, then back through the element's matrix. On failure local
    // is left unwritten, so callers have to test the result.
    Canvas* canvas = rt.entity().GetComponentInParent<Canvas>();
    Vec2 c;
    if (!canvas || !canvas->ScreenToCanvas(screen, &c)) return false;
    *local = rt.toCanvas().Inverse().Apply(c);
    return true;
}

float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vec2& v, int axis, float x) { (axis == 0 ? v.x : v.y) = x; }
}  // namespace

// ---- ColorBlock, Selectable ------------------------------------------------------------------

void ColorBlock::Describe(StructDescriber<ColorBlock>& d) {
    // These strings are the keys that content uses, so they have to stay the same even if a member
    // is renamed.
    d.Field("normalColor", &ColorBlock::normalColor);
    d.Field("highlightedColor", &ColorBlock::highlightedColor);
    d.Field("pressedColor", &ColorBlock::pressedColor);
    d.Field("selectedColor", &ColorBlock::selectedColor);
    d.Field("disabledColor", &ColorBlock::disabledColor);
    d.Field("colorMultiplier", &ColorBlock::colorMultiplier);
    d.Field("fadeDuration", &ColorBlock::fadeDuration);
}

const std::vector<Selectable*>& Selectable::All() { return Selectables(); }

void Selectable::OnCreate() {
    Selectables().push_back(this);
    // Instant, so a widget created disabled shows its disabled colour at once instead of fading
    // from white.
    UpdateTransition(0, true);
}

void Selectable::OnDestroy() {
    Erase(Selectables(), this);
    // A pointer slot may still hold this widget as pressed or hovered.
    ui::Forget(this);
}

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // Few groups ever block: test those against the ancestors instead of asking every ancestor
    // for a group.
    for (const CanvasGroup* g : CanvasGroup::All()) {
        if (!g || g->interactable || !g->enabled() || g->destroyed()) continue;
        // The walk starts at the widget's own entity, so a group placed on the widget itself
        // blocks it too.
        for (const Entity* e = &entity(); e; e = e->parent())
            if (e == &g->entity()) return false;
    }
    return true;
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    // The graphic found on the own entity is kept until a component is attached anywhere, which
    // changes this count and forces a new lookup. A failed lookup is remembered as well, so a
    // widget without a graphic does not search again on each call.
    const uint64_t attached = Entity::ComponentsAttached();
    if (ownGraphicAt_ != attached) {
        ownGraphic_ = GetComponent<Graphic>();
        ownGraphicAt_ = attached;
    }
    return ownGraphic_;
}

void Selectable::UpdateTransition(float dt, bool instant) {
    Graphic* g = graphic();
    if (!g) return;
    const bool interactable = IsInteractable();
    const bool pressedLook = interactable && LooksPressed();
    // The first state that applies wins: disabled hides everything else, and pressed goes before
    // hovered, hovered before selected.
    Color want = !interactable ? colors.disabledColor
                 : pressedLook ? colors.pressedColor
                 : hovered_    ? colors.highlightedColor
                 : selected_   ? colors.selectedColor
                               : colors.normalColor;
    want = {want.r * colors.colorMultiplier, want.g * colors.colorMultiplier, want.b * colors.colorMultiplier, want.a};
    float wantScale = pressedLook ? pressScale : 1.0f;
    // Linear fades: every channel crosses its whole range in fadeDuration; the squash in 60 ms.
    float step = instant || colors.fadeDuration <= 0 ? 2.0f : dt / colors.fadeDuration;
    Color& c = g->transitionTint;
    c = {mathf::MoveTowards(c.r, want.r, step), mathf::MoveTowards(c.g, want.g, step),
         mathf::MoveTowards(c.b, want.b, step), mathf::MoveTowards(c.a, want.a, step)};
    // The step is scaled by the depth of the squash, so the time stays the same: at pressScale 0.9
    // the distance is 0.1, and a dt of 0.03 covers 0.05, half of it. The floor of 0.05 keeps the
    // scale moving when pressScale is close to 1.
    float squash = instant ? 2.0f : dt / 0.06f * std::max(0.05f, std::fabs(1 - pressScale));
    g->transitionScale = mathf::MoveTowards(g->transitionScale, wantScale, squash);
}

// ---- Button ----------------------------------------------------------------------------------

void Button::Describe(Describer<Button>& d) {
    // Registers the fields shared by all selectables; without it a Button could not take them from
    // content.
    Selectable::Describe(d);
    d.Field("onClick", &Button::onClick);
    d.Method("Invoke", &Button::Invoke);
    d.Method("SetInteractable", &Button::SetInteractable);
}

void Button::OnPointerUp(Vec2, bool inside) {
    // Interactability is tested again because the button may have been disabled while it was held
    // down.
    if (inside && IsInteractable()) Invoke();
}

// ---- Slider ----------------------------------------------------------------------------------

void Slider::Describe(Describer<Slider>& d) {
    Selectable::Describe(d);
    d.Field("minValue", &Slider::minValue);
    d.Field("maxValue", &Slider::maxValue);
    d.Field("value", &Slider::value);
    d.Field("wholeNumbers", &Slider::wholeNumbers);
    d.Field("direction", &Slider::direction);
    d.Field("fillRect", &Slider::fillRect);
    d.Field("handleRect", &Slider::handleRect);
    d.Field("onValueChanged", &Slider::onValueChanged);
    d.Method("SetValue", &Slider::SetValue);
    d.Method("SetMinValue", &Slider::SetMinValue);
    d.Method("SetMaxValue", &Slider::SetMaxValue);
}

void Slider::OnCreate() {
    Selectable::OnCreate();
    Set(value, false);
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    // minValue may be above maxValue for a slider that counts down, but std::clamp needs its
    // bounds in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // The visuals are refreshed even when the value stays, since the range may have changed. With
    // value 5 in 0..10, raising maxValue to 20 keeps 5 and sends no event, but the fill drops from
    // 0.5 to 0.25.
    if (v == value) {
        UpdateVisuals();
        return;
    }
    // Stored and drawn before the event, so a listener that reads the slider sees the new state.
    value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
    if (v == minValue) return;
    minValue = v;
    Set(value, true);
}

void Slider::SetMaxValue(float v) {
    if (v == maxValue) return;
    maxValue = v;
    Set(value, true);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: 7.5 between minValue 10 and
    // maxValue 0 gives -2.5 / -10 = 0.25.
    if (maxValue == minValue) return 0;
    return mathf::Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::UpdateVisuals() {
    const int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    const bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const float t = normalizedValue();
    if (RectTransform* f = fillRect.get()) {
        Vec2 mn{0, 0}, mx{1, 1};
        // The fill grows from the end where the value starts: at t = 0.25 it spans 0 to 0.25, or
        // 0.75 to 1 when reversed. Across the axis it keeps the full 0..1.
        SetAxis(mn, axis, reverse ? 1 - t : 0);
        SetAxis(mx, axis, reverse ? 1 : t);
        f->anchorMin = mn;
        f->anchorMax = mx;
    }
    if (RectTransform* h = handleRect.get()) {
        Vec2 mn{0, 0}, mx{1, 1};
        // Both anchors meet at the value, so along the axis the handle's length comes from its
        // sizeDelta alone.
        SetAxis(mn, axis, reverse ? 1 - t : t);
        SetAxis(mx, axis, reverse ? 1 - t : t);
        h->anchorMin = mn;
        h->anchorMax = mx;
    }
}

// A press already sets the value at that point, without waiting for a move.
void Slider::OnPointerDown(Vec2 screen) { OnDrag(screen); }

void Slider::OnDrag(Vec2 screen) {
    if (!IsInteractable()) return;
    const RectTransform* area = nullptr;
    // Anchors are fractions of the parent's rect, so the pointer has to be measured in that same
    // rect: the handle's parent first, then the fill's, then the slider's own.
    if (RectTransform* h = handleRect.get(); h && h->entity().parent())
        area = h->entity().parent()->GetComponent<RectTransform>();
    if (!area)
        if (RectTransform* f = fillRect.get(); f && f->entity().parent())
            area = f->entity().parent()->GetComponent<RectTransform>();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    Vec2 local;
    if (!ScreenToLocal(*area, screen, &local)) return;
    const int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    const bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    Rect r = area->rect();
    float len = Axis(r.size(), axis);
    if (len <= 0) return;
    float t = mathf::Clamp01((Axis(local, axis) - Axis(r.min, axis)) / len);
    // On a rect from -100 to 100, a pointer at 50 gives t = 0.75, which is 0.25 for a reversed
    // slider.
    SetNormalizedValue(reverse ? 1 - t : t);
}

// ---- Scrollbar -------------------------------------------------------------------------------

void Scrollbar::Describe(Describer<Scrollbar>& d) {
    Selectable::Describe(d);
    d.Field("direction", &Scrollbar::direction);
    d.Field("value", &Scrollbar::value);
    d.Field("size", &Scrollbar::size);
    d.Field("numberOfSteps", &Scrollbar::numberOfSteps);
    d.Field("handleRect", &Scrollbar::handleRect);
    d.Field("onValueChanged", &Scrollbar::onValueChanged);
    d.Method("SetValue", &Scrollbar::SetValue);
}

void Scrollbar::OnCreate() {
    Selectable::OnCreate();
    UpdateVisuals();
}

static float Stepped(float v, int steps) {
    v = mathf::Clamp01(v);
    // Rounds to the nearest of `steps` evenly spaced values including both ends. With 5 steps, 0.6
    // becomes round(2.4) / 4 = 0.5. Fewer than two steps leave the value continuous and avoid a
    // division by zero.
    if (steps > 1) v = std::round(v * (steps - 1)) / static_cast<float>(steps - 1);
    return v;
}

void Scrollbar::SetValue(float v) {
    v = Stepped(v, numberOfSteps);
    if (v == value) return;
    value = v;
    UpdateVisuals();
    onValueChanged.Invoke(value);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    value = Stepped(v, numberOfSteps);
    UpdateVisuals();
}

void Scrollbar::SetSize(float s) {
    size = mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect.get();
    if (!h) return;
    const int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    const bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    // The handle can only travel over the part of the track it does not cover. Value 0.25 with
    // size 0.2 starts at 0.25 * 0.8 = 0.2 and covers 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    float start = value * (1 - size);
    Vec2 mn{0, 0}, mx{1, 1};
    SetAxis(mn, axis, reverse ? 1 - start - size : start);
    SetAxis(mx, axis, reverse ? 1 - start : start + size);
    h->anchorMin = mn;
    h->anchorMax = mx;
}

void Scrollbar::OnPointerDown(Vec2 screen) {
    // Stays 0 for a press beside the handle, which then centres itself on the pointer.
    grabOffset_ = 0;
    RectTransform* h = handleRect.get();
    if (h && h->ContainsScreenPoint(screen) && h->entity().parent()) {
        if (auto* track = h->entity().parent()->GetComponent<RectTransform>()) {
            const int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
            Vec2 local;
            if (ScreenToLocal(*track, screen, &local)) {
                Rect r = track->rect();
                float t = (Axis(local, axis) - Axis(r.min, axis)) / std::max(1e-3f, Axis(r.size(), axis));
                // Remembers how far from the handle's centre it was grabbed, so it does not jump.
                // With value 0.5 and size 0.2 the centre is 0.5; a press at 0.55 stores 0.05, and
                // OnDrag gets (0.55 - 0.05 - 0.1) / 0.8 = 0.5 back.
                float centre = value * (1 - size) + size * 0.5f;
                bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
                grabOffset_ = (reverse ? 1 - t : t) - centre;
            }
        }
    }
    OnDrag(screen);
}

void Scrollbar::OnDrag(Vec2 screen) {
    if (!IsInteractable()) return;
    RectTransform* h = handleRect.get();
    const RectTransform* track = h && h->entity().parent() ? h->entity().parent()->GetComponent<RectTransform>() : nullptr;
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return;
    Vec2 local;
    if (!ScreenToLocal(*track, screen, &local)) return;
    const int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    const bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    Rect r = track->rect();
    float t = (Axis(local, axis) - Axis(r.min, axis)) / std::max(1e-3f, Axis(r.size(), axis));
    if (reverse) t = 1 - t;
    float free = 1 - size;
    // A handle as long as the track has nowhere to go, so the value is 0 and nothing is divided by
    // zero.
    SetValue(free <= 0 ? 0 : (t - grabOffset_ - size * 0.5f) / free);
}

// ---- ScrollView ------------------------------------------------------------------------------

void ScrollView::Describe(Describer<ScrollView>& d) {
    d.Field("content", &ScrollView::content);
    d.Field("viewport", &ScrollView::viewport);
    d.Field("horizontal", &ScrollView::horizontal);
    d.Field("vertical", &ScrollView::vertical);
    d.Field("movementType", &ScrollView::movementType);
    d.Field("elasticity", &ScrollView::elasticity);
    d.Field("inertia", &ScrollView::inertia);
    d.Field("decelerationRate", &ScrollView::decelerationRate);
    d.Field("scrollSensitivity", &ScrollView::scrollSensitivity);
    d.Field("clip", &ScrollView::clip);
    d.Field("horizontalScrollbar", &ScrollView::horizontalScrollbar);
    d.Field("verticalScrollbar", &ScrollView::verticalScrollbar);
    d.Field("onValueChanged", &ScrollView::onValueChanged);
}

const std::vector<ScrollView*>& ScrollView::All() { return ScrollViews(); }

void ScrollView::OnCreate() {
    ScrollViews().push_back(this);
    if (Scrollbar* b = horizontalScrollbar.get())
        b->onValueChanged.AddListener([this](float v) {
            // The view itself is writing to the bar, so acting on the value would move the content
            // again. Otherwise only this bar's axis changes and the other is passed back as it is.
            if (syncing_) return;
            Vec2 p = normalizedPosition();
            SetNormalizedPosition({v, p.y});
        });
    if (Scrollbar* b = verticalScrollbar.get())
        b->onValueChanged.AddListener([this](float v) {
            if (syncing_) return;
            Vec2 p = normalizedPosition();
            SetNormalizedPosition({p.x, v});
        });
    if (content) lastContentPos_ = content->anchoredPosition();
}

void ScrollView::OnDestroy() {
    Erase(ScrollViews(), this);
    ui::Forget(this);
}

// The content's box in the viewport's local space, from the last layout.
Rect ScrollView::ContentInViewport() const {
    RectTransform* c = content.get();
    RectTransform* v = viewport.get() ? viewport.get() : GetComponent<RectTransform>();
    if (!c || !v) return {};
    // Maps content space straight into viewport space. Taking in all four corners gives the
    // bounding box, even when the content is rotated against the viewport.
    Affine2 m = v->toCanvas().Inverse() * c->toCanvas();
    Rect cr = c->rect();
    Vec2 p0 = m.Apply(cr.min);
    Rect r{p0, p0};
    r.Encapsulate(m.Apply({cr.max.x, cr.min.y}));
    r.Encapsulate(m.Apply(cr.max));
    r.Encapsulate(m.Apply({cr.min.x, cr.max.y}));
    // Moves since that layout shift the box.
    Vec2 moved = c->anchoredPosition() - c->layoutPosition_;
    r.min += moved;
    r.max += moved;
    return r;
}

// How far the content must move (per axis) to sit back inside the viewport, were it moved by
// `delta` first.
Vec2 ScrollView::OverflowOffset(Vec2 delta) const {
    RectTransform* v = viewport.get() ? viewport.get() : GetComponent<RectTransform>();
    RectTransform* c = content.get();
    if (!v || !c) return {};
    Rect view = v->rect();
    Rect box = ContentInViewport();
    box.min += delta;
    box.max += delta;
    Vec2 off;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        float mn = Axis(box.min, axis), mx = Axis(box.max, axis);
        float vmn = Axis(view.min, axis), vmx = Axis(view.max, axis);
        // The room left over along this axis; it is negative when the content is larger than the
        // view.
        float extra = (vmx - vmn) - (mx - mn);
        if (extra > 0) {
            // Smaller than the view: it rests at its pivot's side.
            float pv = Axis(c->pivot, axis);
            // Widens the box to the size of the view, split by the pivot. For a list 200 high in a
            // view of 300 with pivot 1, all 100 go below, so the test that follows aligns the
            // tops.
            mn -= extra * pv;
            mx += extra * (1 - pv);
        }
        float o = 0;
        // The box is now at least as long as the view, so at most one end can leave a gap. The
        // tolerance keeps rounding errors from counting as overflow.
        if (mn > vmn + 0.001f) o = vmn - mn;
        else if (mx < vmx - 0.001f) o = vmx - mx;
        SetAxis(off, axis, o);
    }
    return off;
}

Vec2 ScrollView::normalizedPosition() const {
    RectTransform* v = viewport.get() ? viewport.get() : GetComponent<RectTransform>();
    if (!v || !content) return {};
    Rect view = v->rect();
    Rect box = ContentInViewport();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = Axis(box.size(), axis) - Axis(view.size(), axis);
        // 0 means the left or bottom edges line up, 1 the right or top edges. With content 1000
        // long in a view of 300, 700 is hidden; a box starting 350 before the view gives 0.5.
        // Content that fits has no range to divide by and reports just 0 or 1.
        float n = hidden <= 0 ? (Axis(view.min, axis) > Axis(box.min, axis) + 0.001f ? 1.0f : 0.0f)
                              : (Axis(view.min, axis) - Axis(box.min, axis)) / hidden;
        SetAxis(out, axis, n);
    }
    return out;
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
    RectTransform* v = viewport.get() ? viewport.get() : GetComponent<RectTransform>();
    RectTransform* c = content.get();
    if (!v || !c) return;
    Rect view = v->rect();
    Rect box = ContentInViewport();
    Vec2 pos = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        float hidden = Axis(box.size(), axis) - Axis(view.size(), axis);
        if (hidden <= 0) continue;
        // The inverse of normalizedPosition: finds where the box should start and moves the
        // content by the difference. With the view starting at -150, 700 hidden and p = 0.5, that
        // is -500; a box now at -850 moves by 350.
        float want = Axis(view.min, axis) - Axis(p, axis) * hidden;
        SetAxis(pos, axis, Axis(pos, axis) + want - Axis(box.min, axis));
    }
    SetContentPosition(pos);
    // Stops a running fling, which would carry the content away from the position just set.
    velocity_ = {};
}

void ScrollView::SetContentPosition(Vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    // Step comes here even when nothing moves, so this return keeps listeners from being called
    // without a change.
    if (p == cur) return;
    c->SetAnchoredPosition(p);
    SyncScrollbars();
    Vec2 n = normalizedPosition();
    // Listeners get a single number: the vertical position if the view scrolls vertically, even
    // when it also scrolls sideways.
    onValueChanged.Invoke(vertical ? n.y : n.x);
}

void ScrollView::SyncScrollbars() {
    RectTransform* v = viewport.get() ? viewport.get() : GetComponent<RectTransform>();
    if (!v || !content) return;
    syncing_ = true;
    Rect view = v->rect();
    Rect box = ContentInViewport();
    Vec2 n = normalizedPosition();
    if (Scrollbar* b = horizontalScrollbar.get()) {
        // The handle covers the visible share: a view of 300 over content of 1000 gives 0.3.
        b->SetSize(box.width() > 0 ? mathf::Clamp01(view.width() / box.width()) : 1);
        b->SetValueWithoutNotify(n.x);
    }
    if (Scrollbar* b = verticalScrollbar.get()) {
        b->SetSize(box.height() > 0 ? mathf::Clamp01(view.height() / box.height()) : 1);
        b->SetValueWithoutNotify(n.y);
    }
    syncing_ = false;
}

static float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Eases the overshoot so that it approaches viewSize but does not reach it, keeping the sign
    // of `over`. Pulling 100 past the end of a view of 400 shows about 48.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Converts a screen-pixel delta into the viewport's local units.
static Vec2 ScreenDeltaToLocal(const RectTransform& v, Vec2 d) {
    Canvas* canvas = v.entity().GetComponentInParent<Canvas>();
    float s = canvas ? canvas->scaleFactor() : 1;
    Affine2 inv = v.toCanvas().Inverse();
    Vec2 c = d / s;
    // A delta has no position, so only the matrix's linear part is applied and its translation is
    // left out.
    return {inv.a * c.x + inv.c * c.y, inv.b * c.x + inv.d * c.y};
}

void ScrollView::BeginDrag(Vec2 screen) {
    if (!content || !IsActiveAndEnabled()) return;
    dragging_ = true;
    dragStartPointer_ = screen;
    dragStartContent_ = content->anchoredPosition();
    lastContentPos_ = dragStartContent_;
    // Taking hold of the content stops any fling still running.
    velocity_ = {};
}

void ScrollView::Drag(Vec2 screen) {
    RectTransform* v = viewport.get() ? viewport.get() : GetComponent<RectTransform>();
    RectTransform* c = content.get();
    if (!dragging_ || !v || !c) return;
    Vec2 delta = ScreenDeltaToLocal(*v, screen - dragStartPointer_);
    // Computed from the start of the drag, not from the last move, so the easing is not applied on
    // top of itself and the content returns along the same path.
    Vec2 pos = dragStartContent_ + delta;
    Vec2 off = OverflowOffset(pos - c->anchoredPosition());
    if (movementType == ScrollMovement::Clamped) {
        pos += off;
    } else if (movementType == ScrollMovement::Elastic) {
        Rect view = v->rect();
        // Takes the overshoot out completely, then puts the eased part back in. Content 100 too
        // far has an offset of -100 and ends up about 48 too far in a view of 400.
        if (off.x != 0) pos.x = pos.x + off.x - RubberDelta(off.x, view.width());
        if (off.y != 0) pos.y = pos.y + off.y - RubberDelta(off.y, view.height());
    }
    SetContentPosition(pos);
}

void ScrollView::EndDrag() { dragging_ = false; }

void ScrollView::Scroll(Vec2 wheel) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 d = wheel * scrollSensitivity;
    if (!vertical && horizontal && d.x == 0) d.x = -d.y;  // a wheel scrolls a horizontal list
    Vec2 pos = c->anchoredPosition() + Vec2{-d.x, -d.y};
    // Only Clamped is held at the edge here; Elastic may go past it and is pulled back by Step.
    if (movementType == ScrollMovement::Clamped) pos += OverflowOffset(pos - c->anchoredPosition());
    SetContentPosition(pos);
}

static float SmoothDamp(float cur, float target, float& vel, float smooth, float dt) {
    smooth = std::max(0.0001f, smooth);
    float omega = 2 / smooth;
    float x = omega * dt;
    // Approximates exp(-x) for a critically damped spring, which stays stable with long ticks.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = cur - target;
    float temp = (vel + omega * change) * dt;
    vel = (vel - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the result has reached or passed the target, coming from either side. It is then
    // put on the target and the speed becomes 0, so there is no swing back.
    if ((target - cur > 0) == (out > target)) {
        out = target;
        vel = (out - target) / dt;
    }
    return out;
}

void ScrollView::Step(float dt) {
    RectTransform* c = content.get();
    if (!c || dt <= 0) return;
    Vec2 pos = c->anchoredPosition();
    if (dragging_) {
        Vec2 inst = (pos - lastContentPos_) / dt;
        // Blends in the newest speed instead of taking it whole, so one uneven tick does not
        // decide the fling. A dt of 0.02 gives it a weight of 0.2; from 0.1 upwards it replaces
        // the old speed.
        velocity_ = Vec2::Lerp(velocity_, inst, std::min(1.0f, dt * 10));
        lastContentPos_ = pos;
        return;
    }
    Vec2 off = OverflowOffset({});
    Vec2 next = pos;
    for (int axis = 0; axis < 2; ++axis) {
        float o = Axis(off, axis);
        float v = Axis(velocity_, axis);
        float p = Axis(pos, axis);
        if (movementType == ScrollMovement::Elastic && o != 0) {
            // The offset is the remaining way back, so p + o is the resting place at the edge.
            // This runs with inertia off as well.
            p = SmoothDamp(p, p + o, v, elasticity, dt);
            if (std::fabs(v) < 1) v = 0;
        } else if (inertia) {
            // decelerationRate is the share of speed left after one second, whatever the tick
            // length: at 0.25, half is left after half a second. Below 1 unit per second the
            // content stops for good.
            v *= std::pow(decelerationRate, dt);
            if (std::fabs(v) < 1) v = 0;
            p += v * dt;
        } else {
            v = 0;
        }
        SetAxis(velocity_, axis, v);
        SetAxis(next, axis, p);
    }
    // Tested at the position about to be set, since the layout does not include this step yet.
    if (movementType == ScrollMovement::Clamped) next += OverflowOffset(next - pos);
    lastContentPos_ = next;
    SetContentPosition(next);
}

// ---- ActionButton ----------------------------------------------------------------------------

void ActionButton::Describe(Describer<ActionButton>& d) {
    Selectable::Describe(d);
    d.Field("action", &ActionButton::action);
    d.Field("onPointerDown", &ActionButton::onPointerDown);
    d.Field("onPointerUp", &ActionButton::onPointerUp);
    d.Method("Tap", &ActionButton::Tap);
}

void ActionButton::OnPointerDown(Vec2) {
    // held_ pairs each Hold with a single Let, so a second press while one is held changes
    // nothing.
    if (!IsInteractable() || held_) return;
    held_ = true;
    if (!action.empty()) ActionRouter::Hold(action);
    onPointerDown.Invoke();
}

void ActionButton::OnPointerUp(Vec2, bool) {
    // Also ends the hold when the pointer was released outside the button, because `inside` is
    // ignored.
    if (!held_) return;
    held_ = false;
    if (!action.empty()) ActionRouter::Let(action);
    onPointerUp.Invoke();
}

void ActionButton::OnDisable() {
    // A button hidden while pressed would otherwise leave its action held. Listeners of
    // onPointerUp are not called here.
    if (held_) {
        held_ = false;
        pressed_ = false;
        if (!action.empty()) ActionRouter::Let(action);
    }
}

// Follows the action as well, so the button also looks pressed while something else holds it.
bool ActionButton::LooksPressed() const { return pressed_ || held_ || (!action.empty() && Actions::Held(action)); }

void ActionButton::StepTap() {
    // Taps from code hold for one tick: armed in the tick whose actions see the press, released
    // at the start of the next.
    if (!tapPending_) return;
    if (tapArmed_) {
        tapPending_ = false;
        OnPointerUp({}, true);
    } else {
        tapArmed_ = true;
    }
}

void ActionButton::Tap() {
    if (held_) return;
    OnPointerDown({});
    // OnPointerDown refuses when the button is not interactable; only an accepted press needs
    // StepTap to release it.
    if (held_) {
        tapPending_ = true;
        tapArmed_ = false;
    }
}

}  // namespace ts

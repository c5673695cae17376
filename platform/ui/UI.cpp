/*
 * Turns pointer and wheel input into presses, clicks, drags, hover and scrolling on screen
 * canvases, and tells game code what lies under a point. ProcessEvents lays out the canvases,
 * passes the tick's pointer events to PointerDown, PointerMove and PointerUp, then steps the
 * widgets. Queries and events alike find their target through Hit, and UpChain climbs from the
 * node it returns to the widget or scroll view that owns it. A Press slot per pointer id carries
 * the state from press to release, so moves and releases do nothing without a down before them.
 */
#include "platform/ui/UI.h"

#include <algorithm>
#include <array>

#include "platform/core/Entity.h"
#include "platform/render/SmallSort.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace ts {

namespace {

uint64_t Frame() {
    World* w = World::CurrentOrNull();
    return w ? w->time().frameCount : 0;
}

// Screen canvases from the top down.
void SortedScreenCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Canvas::All())
        if (c->IsActiveAndEnabled() && c->renderMode == CanvasRenderMode::Screen) out.push_back(c);
    // The highest sortingOrder comes first, so Hit can stop at its first match.
    StableSortSmall(out, [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
}

// Reused by every Hit, so a query needs no new memory until there are more than 32 screen
// canvases. The contents last only until the next Hit.
std::vector<Canvas*>& Scratch() {
    static std::vector<Canvas*> v = [] {
        std::vector<Canvas*> x;
        x.reserve(32);
        return x;
    }();
    return v;
}

// The topmost node under a screen point that takes pointer presses.
const Canvas::Node* Hit(Vec2 screen) {
    auto& canvases = Scratch();
    SortedScreenCanvases(canvases);
    const uint64_t frame = Frame();
    for (Canvas* c : canvases) {
        c->Layout(frame);
        Vec2 p;
        if (!c->ScreenToCanvas(screen, &p)) continue;
        const auto& nodes = c->nodes();
        // Runs from the last node, the topmost, to the first. The test precedes the decrement, so
        // three nodes give 2, 1, 0 and an empty list gives no pass.
        for (size_t i = nodes.size(); i-- > 0;) {
            const Canvas::Node& n = nodes[i];
            if (!n.blocksRaycasts || n.alpha <= 0) continue;  // faded-out overlays take no input
            if (n.clipped && !n.clip.Contains(p)) continue;
            bool target = false;
            for (auto& comp : n.entity->components()) {
                if (comp->destroyed() || !comp->enabled()) continue;
                if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->raycastTarget && !g->fadedOut()) target = true;
            }
            if (!target) continue;
            // The rect is in the element's own space, so the canvas point goes back through its
            // matrix, which also handles rotation. The result points into the canvas's node list
            // and lasts no longer than those entries.
            if (n.rect.Contains(n.toCanvas.Inverse().Apply(p))) return &n;
        }
    }
    return nullptr;
}

// Finds the nearest T on the entity or above it, so a press on a button's label reaches the
// button. The entity holding the Canvas is still searched, then the climb ends. A disabled
// component is returned too and hides one further up.
template <class T>
T* UpChain(Entity* e) {
    for (; e; e = e->parent()) {
        for (auto& comp : e->components())
            if (!comp->destroyed())
                if (auto* t = dynamic_cast<T*>(comp.get())) return t;
        if (e->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

}  // namespace

void UI::LayoutAll() {
    const uint64_t frame = Frame();
    for (Canvas* c : Canvas::All())
        if (c->IsActiveAndEnabled()) c->Layout(frame);
}

RectTransform* UI::RaycastAt(Vec2 screen) {
    const Canvas::Node* n = Hit(screen);
    return n ? n->rt : nullptr;
}

bool UI::IsPointerOverUI() { return Hit(Input::pointerPosition()) != nullptr; }

bool UI::IsPointerOverUI(int pointerId) {
    // Ids of 0 and below mean the primary pointer. Others are looked up among the current touches,
    // and one that is not there counts as not over the UI.
    if (pointerId <= 0) return IsPointerOverUI();
    int n = Input::touchCount();
    for (int i = 0; i < n; ++i) {
        Touch t = Input::GetTouch(i);
        if (t.fingerId == pointerId) return Hit(t.position) != nullptr;
    }
    return false;
}

// ---- the event system ------------------------------------------------------------------------

namespace ui {

namespace {
// What one pointer has hold of between down and up. Both selectable and scroll can be set, as with
// a button inside a list; dragging means the scroll view has taken over.
struct Press {
    Ref<Selectable> selectable;
    Ref<ScrollView> scroll;
    Vec2 start;
    bool dragging = false;
    bool active = false;
};
std::array<Press, 11> g_press;
Ref<Selectable> g_hovered;
constexpr float kDragThreshold = 12;  // screen pixels before a press becomes a scroll
}  // namespace

// Drops the pointer state without telling the widgets, unlike ResetPointers, which releases them
// first.
void ClearPointers() {
    for (auto& p : g_press) p = {};
    g_hovered = nullptr;
}

void Forget(const Component* widget) {
    for (auto& p : g_press) {
        if (p.selectable.raw() == widget) p.selectable = nullptr;
        if (p.scroll.raw() == widget) p.scroll = nullptr;
    }
    if (g_hovered.raw() == widget) g_hovered = nullptr;
}

void ResetPointers() {
    for (auto& p : g_press) {
        if (Selectable* s = p.selectable.get()) {
            // With inside false a button does not click, while an ActionButton still lets go of
            // its action.
            s->pressed_ = false;
            s->pointerId_ = -1;
            s->OnPointerUp({}, false);
        }
        if (ScrollView* sv = p.scroll.get(); sv && p.dragging) sv->EndDrag();
        p = {};
    }
    if (Selectable* h = g_hovered.get()) h->hovered_ = false;
    g_hovered = nullptr;
}

static void PointerDown(int id, Vec2 pos) {
    Press& p = g_press[static_cast<size_t>(id)];
    p = {};
    // Set before the hit test, so a press on empty space also counts as held.
    p.active = true;
    p.start = pos;
    const Canvas::Node* n = Hit(pos);
    if (!n) return;
    if (Selectable* s = UpChain<Selectable>(n->entity); s && s->IsInteractable() && n->interactable) {
        s->pressed_ = true;
        s->pointerId_ = id;
        p.selectable = s;
        s->OnPointerDown(pos);
    }
    if (ScrollView* sv = UpChain<ScrollView>(n->entity); sv && sv->IsActiveAndEnabled()) p.scroll = sv;
}

static void PointerMove(int id, Vec2 pos) {
    Press& p = g_press[static_cast<size_t>(id)];
    if (!p.active) return;
    Selectable* s = p.selectable.get();
    ScrollView* sv = p.scroll.get();
    // Sliders and scrollbars use the movement themselves, so a scroll view around them does not
    // take the press over.
    bool dragsItself = s && (dynamic_cast<Slider*>(s) || dynamic_cast<Scrollbar*>(s));
    if (dragsItself) {
        s->OnDrag(pos);
        return;
    }
    if (!sv) return;
    // Measured from the press, not from the last move: 12 pixels away is still a press, 13 is a
    // scroll.
    if (!p.dragging && (pos - p.start).Length() > kDragThreshold) {
        p.dragging = true;
        if (s) {  // a press that starts a scroll is no click
            s->pressed_ = false;
            s->pointerId_ = -1;
            s->OnPointerUp(pos, false);
            p.selectable = nullptr;
        }
        // Starting from the press point makes the Drag below cover the whole distance, including
        // the pixels spent reaching the threshold.
        sv->BeginDrag(p.start);
    }
    if (p.dragging) sv->Drag(pos);
}

static void PointerUp(int id, Vec2 pos) {
    Press& p = g_press[static_cast<size_t>(id)];
    if (!p.active) return;
    if (Selectable* s = p.selectable.get()) {
        s->pressed_ = false;
        s->pointerId_ = -1;
        // A click lands when the release is over the pressed widget.
        const Canvas::Node* n = Hit(pos);
        bool inside = n && UpChain<Selectable>(n->entity) == s;
        s->OnPointerUp(pos, inside);
    }
    if (ScrollView* sv = p.scroll.get(); sv && p.dragging) sv->EndDrag();
    p = {};
}

void SettleTransitions() {
    const auto& sels = Selectable::All();
    for (size_t i = 0; i < sels.size(); ++i) sels[i]->UpdateTransition(0, true);
}

void ProcessEvents(World& world) {
    const int n = Input::TickPointerEventCount();
    bool anyHeld = false;
    for (auto& p : g_press) anyHeld = anyHeld || p.active;
    Vec2 wheel = Input::wheelDelta();
    const float dt = world.time().unscaledDeltaTime;
    if (n > 0 || anyHeld || wheel.LengthSquared() > 0) {
        UI::LayoutAll();
        for (int i = 0; i < n; ++i) {
            const Input::PointerEvent& e = Input::TickPointerEvent(i);
            // Ids index g_press directly, so those outside 0 to 10 are dropped.
            if (e.pointerId < 0 || e.pointerId >= static_cast<int>(g_press.size())) continue;
            switch (e.kind) {
                case Input::PointerEvent::Kind::Down: PointerDown(e.pointerId, e.position); break;
                case Input::PointerEvent::Kind::Move: PointerMove(e.pointerId, e.position); break;
                case Input::PointerEvent::Kind::Up: PointerUp(e.pointerId, e.position); break;
            }
        }
        // Hover follows the mouse (touches have no hover).
        if (n > 0) {
            const Canvas::Node* h = Hit(Input::mousePosition());
            Selectable* hs = h ? UpChain<Selectable>(h->entity) : nullptr;
            if (hs != g_hovered.get()) {
                if (Selectable* old = g_hovered.get()) old->hovered_ = false;
                g_hovered = hs;
                if (hs) hs->hovered_ = true;
            }
        }
        if (wheel.LengthSquared() > 0)
            if (const Canvas::Node* h = Hit(Input::mousePosition()))
                if (ScrollView* sv = UpChain<ScrollView>(h->entity)) sv->Scroll(wheel);
    }
    // A widget's colour fade and press squash only show on screen: in a world whose frames are
    // not drawn they settle when a frame is drawn (SettleTransitions).
    const bool drawn = world.framesDrawn();
    const auto& sels = Selectable::All();
    // By index, because StepTap can run listeners, and a widget they create grows this vector,
    // which would invalidate iterators.
    for (size_t i = 0; i < sels.size(); ++i) {
        Selectable* s = sels[i];
        s->StepTap();
        if (drawn) s->UpdateTransition(dt);
    }
    const auto& views = ScrollView::All();
    // Comes after the pointer events, so a dragged view measures its speed from this tick's
    // movement.
    for (size_t i = 0; i < views.size(); ++i)
        if (views[i]->IsActiveAndEnabled()) views[i]->Step(dt);
}

}  // namespace ui
}  // namespace ts

/*
 * Lays a tree of UI entities out into a flat list of nodes, each with its rect, its transform to
 * canvas pixels, and the alpha, input gates and clip it inherits. Layout() seeds the list with the
 * canvas entity, then LayoutNode() walks the active children depth first, so a parent comes before
 * its children. Results are also written into each RectTransform. The scale and mapping functions
 * carry canvas pixels to the screen or the world and back. Canvases and groups enter shared lists
 * in OnCreate() and leave them in OnDestroy().
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/EnumCodecs.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldTransform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace ts {

namespace {
// Room from the start for every canvas a level makes as it streams (a health bar per target).
template <class T>
std::vector<T*> Reserved(size_t n) {
    std::vector<T*> v;
    v.reserve(n);
    return v;
}

std::vector<Canvas*>& List() {
    // Built on first call, so it exists whenever the first canvas registers. The reserve is no
    // limit: beyond 1024 the vector grows.
    static std::vector<Canvas*> v = Reserved<Canvas>(1024);
    return v;
}

// Is `e` the viewport of a clipping scroll view (its own, or its parent's)?
bool ClipsChildren(Entity* e) {
    auto check = [e](Entity* holder) {
        for (auto& comp : holder->components()) {
            auto* sv = dynamic_cast<ScrollView*>(comp.get());
            if (!sv || !sv->clip || !sv->enabled() || sv->destroyed()) continue;
            RectTransform* vp = sv->viewport.get();
            // Without a viewport the scroll view's own entity does the clipping, so a child asking
            // through its parent gets no match.
            if (vp ? &vp->entity() == e : holder == e) return true;
        }
        return false;
    };
    return check(e) || (e->parent() && check(e->parent()));
}
}  // namespace

// The strings are the keys content is written with, so they have to stay when a member is renamed.
void Canvas::Describe(Describer<Canvas>& d) {
    d.Field("renderMode", &Canvas::renderMode);
    d.Field("referenceResolution", &Canvas::referenceResolution);
    d.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    d.Field("scaleWithScreen", &Canvas::scaleWithScreen);
    d.Field("sortingOrder", &Canvas::sortingOrder);
    d.Field("sortingLayer", &Canvas::sortingLayer);
    d.Field("worldSize", &Canvas::worldSize);
    d.Field("worldPixelSize", &Canvas::worldPixelSize);
}

namespace {
std::vector<CanvasGroup*>& Groups() {
    static std::vector<CanvasGroup*> g = [] {
        std::vector<CanvasGroup*> r;
        r.reserve(256);
        return r;
    }();
    return g;
}
}  // namespace

void CanvasGroup::OnCreate() { Groups().push_back(this); }
void CanvasGroup::OnDestroy() { Groups().erase(std::remove(Groups().begin(), Groups().end(), this), Groups().end()); }
const std::vector<CanvasGroup*>& CanvasGroup::All() { return Groups(); }

void CanvasGroup::Describe(Describer<CanvasGroup>& d) {
    d.Field("alpha", &CanvasGroup::alpha);
    d.Field("interactable", &CanvasGroup::interactable);
    d.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

const std::vector<Canvas*>& Canvas::All() { return List(); }

void Canvas::OnCreate() { List().push_back(this); }

void Canvas::OnDestroy() {
    auto& v = List();
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == this) {
            // An ordered erase, not a swap with the last, because All() promises creation order.
            v.erase(v.begin() + static_cast<ptrdiff_t>(i));
            break;
        }
}

float Canvas::scaleFactor() const {
    if (renderMode == CanvasRenderMode::World || !scaleWithScreen) return 1;
    // Guards the divisions and logarithms below against an empty reference size.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blend width and height matching in log space, so 0.5 treats wide and tall screens alike.
    float lw = std::log2(Screen::width() / referenceResolution.x);
    float lh = std::log2(Screen::height() / referenceResolution.y);
    // With a 1920 x 1080 screen, a 960 x 1080 reference and a match of 0.5, lw is 1 and lh is 0,
    // so the scale is 2^0.5, about 1.41.
    return std::exp2(lw + (lh - lw) * mathf::Clamp01(matchWidthOrHeight));
}

Vec2 Canvas::size() const {
    if (renderMode == CanvasRenderMode::World) return worldSize;
    float s = scaleFactor();
    return {Screen::width() / s, Screen::height() / s};
}

Affine2 Canvas::CanvasToTarget() const {
    if (renderMode == CanvasRenderMode::Screen) {
        float s = scaleFactor();
        return {s, 0, 0, s, 0, 0};
    }
    // World: the canvas centre sits on the entity; one canvas pixel is worldPixelSize units.
    Affine2 ent = WorldTransform::Of(entity()).ToAffine();
    Vec2 sz = size();
    // Moves the canvas centre to the origin: 400 x 100 at 0.01 gives an offset of (-2, -0.5), so
    // pixel (200, 50) lands on the entity.
    Affine2 local{worldPixelSize, 0, 0, worldPixelSize, -sz.x * 0.5f * worldPixelSize, -sz.y * 0.5f * worldPixelSize};
    return ent * local;
}

bool Canvas::ScreenToCanvas(Vec2 screen, Vec2* out) const {
    if (renderMode == CanvasRenderMode::Screen) {
        float s = scaleFactor();
        *out = screen / s;
        return true;
    }
    Camera* cam = Camera::main();
    // Without a main camera `out` is left unwritten.
    if (!cam) return false;
    Vec2 w = cam->ScreenToWorldPoint(Vec3{screen.x, screen.y, 0}).xy();
    *out = CanvasToTarget().Inverse().Apply(w);
    return true;
}

void Canvas::Layout(uint64_t frame, bool force) {
    if (!force && frame == layoutFrame_) return;
    layoutFrame_ = frame;
    nodes_.clear();
    Vec2 sz = size();
    // The canvas entity is the root: its rect is the whole canvas, pivot in the middle.
    Entity& root = entity();
    Node n;
    n.entity = &root;
    n.rt = root.GetComponent<RectTransform>();
    n.rect = {sz * -0.5f, sz * 0.5f};
    // The rect is centred on the origin while canvas pixels start at a corner, so half the size is
    // added: at 1920 x 1080, (-960, -540) becomes (0, 0).
    n.toCanvas = Affine2{1, 0, 0, 1, sz.x * 0.5f, sz.y * 0.5f};
    float alpha = 1;
    bool inter = true, blocks = true;
    if (auto* g = root.GetComponent<CanvasGroup>(); g && g->enabled()) {
        alpha *= g->alpha;
        inter = inter && g->interactable;
        blocks = blocks && g->blocksRaycasts;
    }
    n.alpha = alpha;
    n.interactable = inter;
    n.blocksRaycasts = blocks;
    if (n.rt) {
        n.rt->rect_ = n.rect;
        n.rt->toCanvas_ = n.toCanvas;
    }
    nodes_.push_back(n);
    for (Entity* c : root.children())
        if (c->activeInHierarchy()) LayoutNode(c, nodes_[0].rect, nodes_[0].toCanvas, alpha, inter, blocks, false, {});
}

void Canvas::LayoutNode(Entity* e, const Rect& P, const Affine2& parentToCanvas, float alpha, bool interactable,
                        bool blocks, bool clipped, Rect clip) {
    RectTransform* rt = e->GetComponent<RectTransform>();
    // These defaults stretch an entity without a RectTransform over its parent's rect.
    Vec2 aMin{0, 0}, aMax{1, 1}, pivot{0.5f, 0.5f}, delta{0, 0};
    if (rt) {
        aMin = rt->anchorMin;
        aMax = rt->anchorMax;
        pivot = rt->pivot;
        delta = rt->sizeDelta;
    }
    Vec2 ps = P.size();
    Vec2 lo{P.min.x + aMin.x * ps.x, P.min.y + aMin.y * ps.y};
    Vec2 hi{P.min.x + aMax.x * ps.x, P.min.y + aMax.y * ps.y};
    // sizeDelta adds to the span between the anchors. In a parent 1920 wide, anchors 0 and 1 with
    // a delta of -40 give 1880; equal anchors span nothing, so the delta is the whole size.
    Vec2 size = hi - lo + delta;
    // The local position is an offset from this point, which lies between the anchors at the
    // pivot's fraction.
    Vec2 ref{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    Vec3 lp = e->localPosition();
    Vec2 pivotPos = ref + Vec2{lp.x, lp.y};
    Node n;
    n.entity = e;
    n.rt = rt;
    // The pivot is the local origin, so the rotation and scale below turn and grow the rect about
    // it.
    n.rect = {{-pivot.x * size.x, -pivot.y * size.y}, {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}};
    n.toCanvas = parentToCanvas * Affine2::TRS(pivotPos, e->localRotation(), e->localScale());
    if (auto* g = e->GetComponent<CanvasGroup>(); g && g->enabled()) {
        // The parameters are copies, so the change reaches this node and its descendants but not
        // its siblings. Alphas multiply (0.5 under 0.5 gives 0.25), and a gate closed above cannot
        // be reopened below.
        alpha *= g->alpha;
        interactable = interactable && g->interactable;
        blocks = blocks && g->blocksRaycasts;
    }
    n.alpha = alpha;
    n.interactable = interactable;
    n.blocksRaycasts = blocks;
    n.clipped = clipped;
    // The clip from the ancestors; a viewport's own rect restricts only what is below it.
    n.clip = clip;
    if (rt) {
        rt->rect_ = n.rect;
        rt->toCanvas_ = n.toCanvas;
        rt->layoutPosition_ = {lp.x, lp.y};
    }
    // For a child of the root, P and parentToCanvas refer into nodes_[0], which this push may
    // move. Read them only above this line.
    nodes_.push_back(n);
    Rect myRect = n.rect;
    Affine2 myToCanvas = n.toCanvas;
    // A clipping scroll view's viewport (this entity) clips everything below it.
    bool childClipped = clipped;
    Rect childClip = clip;
    if (ClipsChildren(e)) {
        // All four corners are taken because the viewport may be rotated; the clip is then their
        // upright bounding box, larger than the viewport itself.
        Vec2 c0 = myToCanvas.Apply(myRect.min);
        Rect mine{c0, c0};
        mine.Encapsulate(myToCanvas.Apply({myRect.max.x, myRect.min.y}));
        mine.Encapsulate(myToCanvas.Apply(myRect.max));
        mine.Encapsulate(myToCanvas.Apply({myRect.min.x, myRect.max.y}));
        // Nested viewports can only narrow the clip.
        childClip = childClipped ? childClip.Intersect(mine) : mine;
        childClipped = true;
    }
    for (Entity* c : e->children())
        if (c->activeInHierarchy())
            LayoutNode(c, myRect, myToCanvas, alpha, interactable, blocks, childClipped, childClip);
}

}  // namespace ts

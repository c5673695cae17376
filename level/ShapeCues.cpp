/*
 * Draws outlined badges over sprites and pulsing boxes round the targets of a replay look-back,
 * both through one line-drawing helper. ShapeBadge and LookBackView join Drawables while enabled.
 * Badges depend on a cached setting, which ShapeCuesOn reads again when the settings revision or
 * the store changes. LookBackView follows ReplayRequest::looking() in LateUpdate, which fills in
 * the targets, banner and caption that its Draw relies on.
 */
#include "level/ShapeCues.h"

#include <algorithm>
#include <cmath>

#include "bosses/BossHealth.h"
#include "data/Settings.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/Reflect.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EnumCodecs.h"
#include "platform/ui/Graphic.h"

namespace ts {

// A new BadgeShape needs a row here to be named in data and a case in DrawBadgeShape to be drawn.
template <>
struct FieldCodec<BadgeShape> {
    static const char* TypeName() { return "BadgeShape"; }
    static void Read(const nlohmann::json& v, BadgeShape& out, LoadContext& ctx) {
        static const std::pair<const char*, BadgeShape> names[] = {{"shot", BadgeShape::Shot},
                                                                   {"shell", BadgeShape::Shell},
                                                                   {"hazard", BadgeShape::Hazard},
                                                                   {"pickup", BadgeShape::Pickup}};
        detail::ReadEnum(v, out, ctx, "badge shape", names);
    }
};

namespace {

// Sizes the stack arrays in DrawLine. Segments beyond it are dropped, so a closed line with more
// points would stay open.
constexpr int kMaxSegments = 24;

// A closed or open line of `n` points as quads `t` wide; each piece runs on by half the width at
// both ends, so the corners close.
void DrawLine(SpriteBatch& batch, const Vec2* pts, int n, bool closed, float t, Color c) {
    SpriteVertex v[kMaxSegments * 4];
    int idx[kMaxSegments * 6];
    int nv = 0, ni = 0;
    const int segments = std::min(closed ? n : n - 1, kMaxSegments);
    for (int i = 0; i < segments; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % n];
        Vec2 d{b.x - a.x, b.y - a.y};
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        // Two points in one place give no direction, and dividing by their distance would spoil
        // the vertices.
        if (len < 1e-6f) continue;
        // From here d is half the width long: it lengthens the ends and, turned a quarter as nrm,
        // gives the thickness. From (0,0) to (10,0) with t = 2, the quad covers x -1 to 11 and y
        // -1 to 1.
        d = {d.x / len * t * 0.5f, d.y / len * t * 0.5f};
        const Vec2 nrm{-d.y, d.x};
        a = {a.x - d.x, a.y - d.y};
        b = {b.x + d.x, b.y + d.y};
        const int base = nv;
        v[nv++] = {{a.x + nrm.x, a.y + nrm.y}, c, {0, 0}};
        v[nv++] = {{b.x + nrm.x, b.y + nrm.y}, c, {1, 0}};
        v[nv++] = {{b.x - nrm.x, b.y - nrm.y}, c, {1, 1}};
        v[nv++] = {{a.x - nrm.x, a.y - nrm.y}, c, {0, 1}};
        // Indices start from the vertices written so far, so a skipped piece leaves no gap.
        for (int k : {0, 1, 2, 0, 2, 3}) idx[ni++] = base + k;
    }
    if (ni > 0) batch.Triangles(SpriteRef{}, v, nv, idx, ni);
}

// The store is remembered too, because another store could be installed without the revision
// changing.
struct CuesSetting {
    unsigned revision = ~0u;
    const PrefStore* store = nullptr;
    bool on = false;
};

CuesSetting& Cues() {
    static CuesSetting s;
    return s;
}

}  // namespace

// Badges ask this for both bounds and drawing, so the store is read once per change, not once per
// call.
bool ShapeCuesOn() {
    if (!Prefs::Installed()) return false;
    CuesSetting& s = Cues();
    const PrefStore* store = &Prefs::Get();
    if (s.revision != SettingsRevision::Current() || s.store != store) {
        s.revision = SettingsRevision::Current();
        s.store = store;
        s.on = Prefs::Get().GetBool(keys::ShapeCues, false);
    }
    return s.on;
}

// Lines are centred on the box's edges, so half the thickness lies outside min and max.
void DrawOutlineBox(SpriteBatch& batch, Vec2 min, Vec2 max, float thickness, Color color) {
    const Vec2 pts[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    DrawLine(batch, pts, 4, true, thickness, color);
}

void DrawBadgeShape(SpriteBatch& batch, BadgeShape shape, Vec2 c, float h, float t, Color color) {
    // Draws the path in by half the thickness, so the circle's outer edge comes to h: h = 1 and t
    // = 0.2 give r = 0.9.
    const float r = h - t * 0.5f;
    switch (shape) {
        case BadgeShape::Shot: {
            const Vec2 pts[3] = {{c.x, c.y + r}, {c.x + r * 0.87f, c.y - r * 0.5f}, {c.x - r * 0.87f, c.y - r * 0.5f}};
            DrawLine(batch, pts, 3, true, t, color);
            break;
        }
        case BadgeShape::Shell: {
            const Vec2 pts[4] = {{c.x, c.y + r}, {c.x + r, c.y}, {c.x, c.y - r}, {c.x - r, c.y}};
            DrawLine(batch, pts, 4, true, t, color);
            // A line this short makes a block: it reaches t each way, its ends run on by another t
            // and it is 2t wide, so it covers 4t by 2t.
            const Vec2 dot[2] = {{c.x - t, c.y}, {c.x + t, c.y}};
            DrawLine(batch, dot, 2, false, t * 2, color);
            break;
        }
        case BadgeShape::Hazard: {
            // A frame round the thing with spikes out of its corners; the picture stays clear.
            const float s = r * 0.82f, k = r * 0.3f;
            DrawOutlineBox(batch, {c.x - s, c.y - s}, {c.x + s, c.y + s}, t, color);
            for (const Vec2 d : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
                const Vec2 spike[2] = {{c.x + d.x * s, c.y + d.y * s}, {c.x + d.x * (s + k), c.y + d.y * (s + k)}};
                DrawLine(batch, spike, 2, false, t, color);
            }
            break;
        }
        case BadgeShape::Pickup: {
            Vec2 pts[20];
            for (int i = 0; i < 20; ++i) {
                const float a = static_cast<float>(i) * 6.2831853f / 20.0f;
                pts[i] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
            }
            DrawLine(batch, pts, 20, true, t, color);
            break;
        }
    }
}

// ---- ShapeBadge ----------------------------------------------------------------------------

void ShapeBadge::OnEnable() { Drawables::Add(this); }
void ShapeBadge::OnDisable() { Drawables::Remove(this); }

int ShapeBadge::sortingLayerIndex() const {
    const SpriteRenderer* a = art.get();
    return a ? a->sortingLayer.rank() : SortingLayers::DefaultIndex();
}

int ShapeBadge::sortingOrder() const {
    // One above the sprite in the same layer, so the badge lies over it.
    const SpriteRenderer* a = art.get();
    return a ? a->orderInLayer + 1 : 0;
}

Rect ShapeBadge::drawBounds() const {
    // Off, every badge is culled before anything about it is worked out.
    if (!ShapeCuesOn()) return Rect{{1e9f, 1e9f}, {1e9f + 1, 1e9f + 1}};
    const SpriteRenderer* a = art.get();
    const Vec2 c = a ? a->bounds().center() : Vec2{const_cast<ShapeBadge*>(this)->entity().position().x,
                                                   const_cast<ShapeBadge*>(this)->entity().position().y};
    return Rect::FromCenter(c, {size, size});
}

void ShapeBadge::Draw(SpriteBatch& batch) {
    if (!ShapeCuesOn()) return;
    const SpriteRenderer* a = art.get();
    // The badge may stay enabled while its sprite is hidden, so the sprite's own state is checked.
    if (!a || !a->enabled() || !a->entity().activeInHierarchy()) return;
    const Vec2 p = a->bounds().center();
    const float half = size * 0.5f;
    // Thickness follows size down to a floor: size 1 gives 0.09, size 0.5 would give 0.045 and
    // gets 0.06.
    const float t = std::max(0.06f, size * 0.09f);
    // A dark line under a white one reads on a bright sky and on a dark street alike.
    DrawBadgeShape(batch, shape, {p.x, p.y}, half, t * 2.2f, Color{0.05f, 0.07f, 0.1f, 0.75f});
    // The 0.6t inset puts both lines on the same path, half - 1.1t, leaving a dark rim of 0.6t on
    // each side of the white.
    DrawBadgeShape(batch, shape, {p.x, p.y}, half - t * 0.6f, t, Color{1, 1, 1, 0.95f});
}

void ShapeBadge::Describe(Describer<ShapeBadge>& d) {
    d.Field("shape", &ShapeBadge::shape);
    d.Field("size", &ShapeBadge::size);
    d.Field("art", &ShapeBadge::art);
}

// ---- LookBackView --------------------------------------------------------------------------

void LookBackView::OnCreate() { renderers_.reserve(256); }
void LookBackView::OnEnable() { Drawables::Add(this); }
void LookBackView::OnDisable() { Drawables::Remove(this); }

int LookBackView::sortingLayerIndex() const {
    static const int layer = std::max(0, SortingLayers::Index("WorldUI"));
    return layer;
}

// Climbs from the target itself to the nearest entity with BossHealth, so a target that is one
// part of a boss outlines the whole boss.
Entity* LookBackView::OutlineRoot(Entity* e) {
    if (!e) return nullptr;
    for (Entity* p = e; p; p = p->parent())
        if (p->GetComponent<BossHealth>()) return p;
    return e;
}

Entity* LookBackView::outlined(int i) const { return i >= 0 && i < count_ ? OutlineRoot(targets_[i].get()) : nullptr; }

void LookBackView::LateUpdate() {
    const LookBack* look = ReplayRequest::looking();
    if (!look) {
        // showing_ limits this to the frame on which the look ends, and the setup below to the one
        // on which it starts.
        if (showing_) {
            showing_ = false;
            count_ = 0;
            if (Entity* b = banner.get()) b->SetActive(false);
        }
        return;
    }
    if (!showing_) {
        showing_ = true;
        shownAt_ = std::chrono::steady_clock::now();
        count_ = look->targetCount;
        // Emptied because the search below fills empty places only and would keep an earlier
        // look's targets.
        for (Ref<Entity>& t : targets_) t = nullptr;
        if (Entity* b = banner.get()) b->SetActive(true);
        if (Text* t = caption.get()) t->SetText(look->caption);
    }
    // A shot may be made only later in the stretch: it is looked for until it is there.
    for (int i = 0; i < count_; ++i)
        if (!targets_[i]) targets_[i] = world().FindBySerial(look->targets[i]);
}

bool LookBackView::Bounds(Entity* e, Rect* out) {
    renderers_.clear();
    e->GetComponentsInChildren<SpriteRenderer>(renderers_);
    bool any = false;
    for (SpriteRenderer* r : renderers_) {
        // Hidden or almost transparent sprites would widen the box round nothing visible.
        if (!r->enabled() || r->color.a <= 0.01f) continue;
        const Rect b = r->bounds();
        if (b.width() <= 0 || b.height() <= 0) continue;
        *out = any ? Rect{{std::min(out->min.x, b.min.x), std::min(out->min.y, b.min.y)},
                          {std::max(out->max.x, b.max.x), std::max(out->max.y, b.max.y)}}
                   : b;
        any = true;
    }
    if (!any) {
        // With no visible sprite, a box 1.2 on a side round the position still marks the target.
        const Vec3 p = e->position();
        *out = Rect::FromCenter({p.x, p.y}, {1.2f, 1.2f});
    }
    return true;
}

void LookBackView::Draw(SpriteBatch& batch) {
    if (!showing_) return;
    // The outline pulses on the wall clock: the look runs slowly, and the world's own time with it.
    const float secs = std::chrono::duration<float>(std::chrono::steady_clock::now() - shownAt_).count();
    // Brings the sine into 0 to 1; at 6 radians a second one pulse takes about 1.05 seconds.
    const float pulse = 0.5f + 0.5f * std::sin(secs * 6.0f);
    // Runs backwards so that target 0, with the yellow and thicker outline, is drawn over the
    // others.
    for (int i = count_ - 1; i >= 0; --i) {
        Entity* e = outlined(i);
        if (!e || !e->activeInHierarchy()) continue;
        Rect b;
        Bounds(e, &b);
        const float pad = 0.25f + 0.15f * pulse;
        const Vec2 mn{b.min.x - pad, b.min.y - pad}, mx{b.max.x + pad, b.max.y + pad};
        const bool last = i == 0;
        const float t = last ? 0.14f + 0.06f * pulse : 0.08f;
        const Color c = last ? Color{1.0f, 0.86f, 0.1f, 0.95f} : Color{1.0f, 0.55f, 0.15f, 0.75f};
        // The dark line is centred t further out and is 2.2t wide, so it reaches 2.1t beyond the
        // box while the bright one reaches 0.5t.
        DrawOutlineBox(batch, {mn.x - t, mn.y - t}, {mx.x + t, mx.y + t}, t * 2.2f, Color{0.05f, 0.05f, 0.08f, 0.6f});
        DrawOutlineBox(batch, mn, mx, t, c);
    }
}

void LookBackView::Describe(Describer<LookBackView>& d) {
    d.Field("banner", &LookBackView::banner);
    d.Field("caption", &LookBackView::caption);
}

}  // namespace ts

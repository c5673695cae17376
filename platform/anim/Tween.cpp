/*
 * Reads tween definitions from JSON and runs them on entities. The definition stays constant while
 * a TweenState holds all that changes: the target, the captured start and end values, the clock
 * and the phase. MakeTween must come first, as it captures those values; the play, rewind and
 * complete calls then move the state between phases, and StepTween advances the clock once per
 * tick. Each change of position goes through ApplyTween, which turns cycle and time into values
 * and hands them to Write.
 */
#include "platform/anim/Tween.h"

#include <cmath>

#include "platform/anim/Targets.h"
#include "platform/core/Entity.h"

namespace ts {

// ---- content -------------------------------------------------------------------------------

namespace {

struct KindName { const char* name; TweenKind kind; };
// Two names may share a kind, as "move" and "localMove" do. A name that is not in this table is
// rejected when the tween is read.
constexpr KindName kKinds[] = {
    {"move", TweenKind::Move},
    {"localMove", TweenKind::Move},
    {"worldMove", TweenKind::WorldMove},
    {"anchorMove", TweenKind::AnchorMove},
    {"scale", TweenKind::Scale},
    {"rotate", TweenKind::Rotate},
    {"fade", TweenKind::Fade},
    {"color", TweenKind::Color},
    {"punchPosition", TweenKind::PunchPosition},
    {"punchScale", TweenKind::PunchScale},
    {"punchRotation", TweenKind::PunchRotation},
    {"shakePosition", TweenKind::ShakePosition},
    {"shakeScale", TweenKind::ShakeScale},
    {"shakeRotation", TweenKind::ShakeRotation},
    {"path", TweenKind::Path},
};

// Records how many numbers were written in n, without judging whether the count suits the kind;
// FitValue does that once the kind and the other fields are known. A colour string always yields
// four.
void ReadValue(const nlohmann::json& v, TweenValue& out, LoadContext& ctx) {
    out = TweenValue{};
    if (v.is_number()) {
        out.v[0] = Number(v, ctx, kMaxContentCoordinate);
        out.n = 1;
        return;
    }
    if (v.is_string()) {
        Color c;
        FieldCodec<Color>::Read(v, c, ctx);
        out.v[0] = c.r; out.v[1] = c.g; out.v[2] = c.b; out.v[3] = c.a;
        out.n = 4;
        return;
    }
    if (v.is_array() && !v.empty() && v.size() <= 4) {
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) ctx.Fail("expected numbers in the value");
            out.v[i] = Number(v[i], ctx, kMaxContentCoordinate);
        }
        out.n = static_cast<int>(v.size());
        return;
    }
    ctx.Fail(std::string("expected a number, [x, y], [x, y, z], a colour or \"#rrggbb\", got ") +
             codec::JsonTypeName(v));
}

// The number of floats each kind animates, and what `to` may be written as.
int Width(TweenKind k) {
    switch (k) {
        case TweenKind::Move: case TweenKind::WorldMove: case TweenKind::PunchPosition:
        case TweenKind::ShakePosition: case TweenKind::Path: return 3;
        case TweenKind::AnchorMove: case TweenKind::Scale: case TweenKind::PunchScale:
        case TweenKind::ShakeScale: return 2;
        case TweenKind::Rotate: case TweenKind::Fade: case TweenKind::PunchRotation:
        case TweenKind::ShakeRotation: return 1;
        case TweenKind::Color: return 4;
    }
    return 1;
}

// Checks a value against the kind and widens it (a number scales both axes, a colour takes
// alpha 1); sets the axes a vec2 move drives.
void FitValue(TweenDef& d, TweenValue& val, const char* which, LoadContext& ctx) {
    // An unset value stays unset, so a missing "from" still means "start from the current value"
    // in MakeTween.
    if (!val.set()) return;
    const int w = Width(d.kind);
    auto bad = [&](const char* want) { ctx.Fail(std::string("\"") + which + "\" of a " + want); };
    switch (d.kind) {
        case TweenKind::Move: case TweenKind::WorldMove: case TweenKind::PunchPosition:
        case TweenKind::ShakePosition:
            // Bits 1, 2 and 4 of axes stand for x, y and z. An [x, y] value gives the mask 3, and
            // Write then leaves the depth alone; the zero put in v[2] is never written to the
            // entity.
            if (val.n == 2) { val.v[2] = 0; d.axes = 3; }
            else if (val.n != 3) bad("move is [x, y] or [x, y, z]");
            break;
        case TweenKind::AnchorMove:
            if (val.n != 2) bad("UI move is [x, y]");
            break;
        case TweenKind::Scale: case TweenKind::PunchScale: case TweenKind::ShakeScale:
            if (val.n == 1) val.v[1] = val.v[0];
            else if (val.n != 2) bad("scale is a number or [x, y]");
            break;
        case TweenKind::Rotate: case TweenKind::Fade: case TweenKind::PunchRotation:
        case TweenKind::ShakeRotation:
            if (val.n != 1) bad("rotation or fade is a number");
            break;
        case TweenKind::Color:
            if (val.n == 3) val.v[3] = 1;
            else if (val.n != 4) bad("colour is [r, g, b(, a)] or \"#rrggbb\"");
            break;
        case TweenKind::Path:
            ctx.Fail("a path tween takes \"points\", not from/to");
    }
    // From here on n is the width of the kind, not the count in the content: a scale written as 2
    // leaves as {2, 2} with n = 2, and a colour [1, 0, 0] gets alpha 1 and n = 4.
    val.n = w;
}

}  // namespace

// Starts from a default definition, so nothing of an earlier read survives. ctx.jsonPath follows
// the field being read and returns to the tween's own path before the checks that involve several
// fields.
void FieldCodec<TweenDef>::Read(const nlohmann::json& v, TweenDef& d, LoadContext& ctx) {
    if (!v.is_object()) ctx.Fail(std::string("expected a tween object, got ") + codec::JsonTypeName(v));
    d = TweenDef{};
    const std::string base = ctx.jsonPath;
    // The kind first: it decides how the values read.
    if (v.contains("kind")) {
        ctx.jsonPath = base + ".kind";
        std::string k;
        FieldCodec<std::string>::Read(v["kind"], k, ctx);
        bool found = false;
        for (const auto& kn : kKinds)
            if (k == kn.name) { d.kind = kn.kind; found = true; }
        if (!found) ctx.Fail("unknown tween kind \"" + k + "\"");
    }
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& k = it.key();
        const auto& x = it.value();
        ctx.jsonPath = base + "." + k;
        // The kind was read above. A "comment" is accepted and ignored, since any other unknown
        // key fails.
        if (k == "kind" || k == "comment") continue;
        if (k == "id") FieldCodec<std::string>::Read(x, d.id, ctx);
        else if (k == "target") FieldCodec<Ref<Entity>>::Read(x, d.target, ctx);
        else if (k == "from") ReadValue(x, d.from, ctx);
        else if (k == "to") ReadValue(x, d.to, ctx);
        else if (k == "relative") FieldCodec<bool>::Read(x, d.relative, ctx);
        else if (k == "duration") FieldCodec<float>::Read(x, d.duration, ctx);
        else if (k == "delay") FieldCodec<float>::Read(x, d.delay, ctx);
        else if (k == "ease") FieldCodec<Ease>::Read(x, d.ease, ctx);
        else if (k == "loops") FieldCodec<int>::Read(x, d.loops, ctx);
        else if (k == "loopType") {
            std::string lt;
            FieldCodec<std::string>::Read(x, lt, ctx);
            if (lt == "restart") d.loopType = LoopType::Restart;
            else if (lt == "yoyo") d.loopType = LoopType::Yoyo;
            else if (lt == "incremental") d.loopType = LoopType::Incremental;
            else ctx.Fail("unknown loopType \"" + lt + "\" (restart, yoyo, incremental)");
        } else if (k == "autoplay") FieldCodec<bool>::Read(x, d.autoplay, ctx);
        else if (k == "realTime") FieldCodec<bool>::Read(x, d.realTime, ctx);
        else if (k == "vibrato") FieldCodec<int>::Read(x, d.vibrato, ctx);
        else if (k == "elasticity") FieldCodec<float>::Read(x, d.elasticity, ctx);
        else if (k == "points") FieldCodec<std::vector<Vec3>>::Read(x, d.points, ctx);
        else if (k == "pathType") {
            std::string pt;
            FieldCodec<std::string>::Read(x, pt, ctx);
            if (pt == "linear") d.pathType = PathType::Linear;
            else if (pt == "catmullRom" || pt == "curved") d.pathType = PathType::CatmullRom;
            else ctx.Fail("unknown pathType \"" + pt + "\" (linear, catmullRom)");
        } else if (k == "closed") FieldCodec<bool>::Read(x, d.closed, ctx);
        else if (k == "orientToPath") FieldCodec<bool>::Read(x, d.orientToPath, ctx);
        else if (k == "onStart") FieldCodec<std::vector<BoundCall>>::Read(x, d.onStart, ctx);
        else if (k == "onComplete") FieldCodec<std::vector<BoundCall>>::Read(x, d.onComplete, ctx);
        else if (k == "onRewind") FieldCodec<std::vector<BoundCall>>::Read(x, d.onRewind, ctx);
        else ctx.Fail("unknown tween field \"" + k + "\"");
    }
    ctx.jsonPath = base;
    if (d.duration < 0) ctx.Fail("a tween's duration is not negative");
    if (d.delay < 0) ctx.Fail("a tween's delay is not negative");
    if (d.loops == 0 || d.loops < -1) ctx.Fail("loops is -1 (forever) or at least 1");
    // A path takes its start from the entity and its targets from "points", so from/to have no
    // meaning for it. The mask 3 keeps the entity's depth out of the movement.
    if (d.kind == TweenKind::Path) {
        if (d.points.empty()) ctx.Fail("a path tween needs \"points\"");
        if (d.from.set() || d.to.set()) ctx.Fail("a path tween takes \"points\", not from/to");
        d.axes = 3;
    } else {
        if (!d.to.set()) ctx.Fail("a tween needs \"to\"");
        FitValue(d, d.to, "to", ctx);
        // Both values share one mask, and fitting "from" may change it. The two results are
        // combined so that a move drives the depth only if neither side was written as [x, y].
        const int axes = d.axes;
        FitValue(d, d.from, "from", ctx);
        d.axes = axes & d.axes;
    }
}

namespace detail {

namespace {

constexpr double kEps = 1e-6;

// Mixes the bits so that neighbouring inputs, such as jitter points 3 and 4, give unrelated
// outputs. It keeps no state: the same input gives the same number on every call.
uint32_t Hash(uint32_t x) {
    x ^= x >> 16; x *= 0x7feb352dU;
    x ^= x >> 15; x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
// A repeatable random value in [-1, 1] for a shake's k-th jitter point on an axis.
float Jitter(uint32_t seed, int k, int axis) {
    uint32_t h = Hash(seed ^ Hash(static_cast<uint32_t>(k) * 0x9E3779B9u + static_cast<uint32_t>(axis) * 0x85EBCA6Bu));
    return static_cast<float>(h) / 2147483647.5f - 1.0f;
}

// Reads the value the kind animates, in the layout Write uses. Unused slots stay 0 and the fourth
// 1, so a missing target or a target without a tint still gives defined numbers.
void ReadCurrent(const TweenDef& def, const TweenState& st, float out[4]) {
    Entity* e = st.target.get();
    out[0] = out[1] = out[2] = 0;
    out[3] = 1;
    if (!e) return;
    switch (def.kind) {
        case TweenKind::Move: case TweenKind::PunchPosition: case TweenKind::ShakePosition: case TweenKind::Path: {
            Vec3 p = e->localPosition();
            out[0] = p.x; out[1] = p.y; out[2] = p.z;
            break;
        }
        case TweenKind::WorldMove: {
            Vec3 p = e->position();
            out[0] = p.x; out[1] = p.y; out[2] = p.z;
            break;
        }
        case TweenKind::AnchorMove: {
            // Without an anchored UI component on the target, an anchor move falls back to the
            // local position; Write makes the same choice, so reading and writing use the same
            // space.
            Vec2 p = st.anchor ? st.anchor->GetAnchoredPosition() : e->localPosition().xy();
            out[0] = p.x; out[1] = p.y;
            break;
        }
        case TweenKind::Scale: case TweenKind::PunchScale: case TweenKind::ShakeScale: {
            Vec2 s = e->localScale();
            out[0] = s.x; out[1] = s.y;
            break;
        }
        case TweenKind::Rotate: case TweenKind::PunchRotation: case TweenKind::ShakeRotation:
            out[0] = e->localRotation();
            break;
        case TweenKind::Fade:
            out[0] = st.tint ? st.tint->GetTint().a : 1;
            break;
        case TweenKind::Color: {
            Color c = st.tint ? st.tint->GetTint() : Color{};
            out[0] = c.r; out[1] = c.g; out[2] = c.b; out[3] = c.a;
            break;
        }
    }
}

// Reads the current value again and replaces only the axes in the mask. Two tweens can therefore
// share an entity, one driving x and the other y, without undoing each other. Rotations ignore the
// mask, as they have a single value.
void Write(const TweenDef& def, TweenState& st, const float v[4], float rotation, bool hasRotation) {
    Entity* e = st.target.get();
    if (!e) return;
    const int ax = def.axes;
    auto mix3 = [&](Vec3 cur) {
        if (ax & 1) cur.x = v[0];
        if (ax & 2) cur.y = v[1];
        if (ax & 4) cur.z = v[2];
        return cur;
    };
    switch (def.kind) {
        case TweenKind::Move: case TweenKind::PunchPosition: case TweenKind::ShakePosition:
            e->SetLocalPosition(mix3(e->localPosition()));
            break;
        case TweenKind::Path:
            e->SetLocalPosition(mix3(e->localPosition()));
            if (hasRotation) e->SetLocalRotation(rotation);
            break;
        case TweenKind::WorldMove:
            e->SetPosition(mix3(e->position()));
            break;
        case TweenKind::AnchorMove: {
            Vec2 cur = st.anchor ? st.anchor->GetAnchoredPosition() : e->localPosition().xy();
            if (ax & 1) cur.x = v[0];
            if (ax & 2) cur.y = v[1];
            if (st.anchor) st.anchor->SetAnchoredPosition(cur);
            else e->SetLocalPosition(Vec3{cur, e->localPosition().z});
            break;
        }
        case TweenKind::Scale: case TweenKind::PunchScale: case TweenKind::ShakeScale: {
            Vec2 s = e->localScale();
            if (ax & 1) s.x = v[0];
            if (ax & 2) s.y = v[1];
            e->SetLocalScale(s);
            break;
        }
        case TweenKind::Rotate: case TweenKind::PunchRotation: case TweenKind::ShakeRotation:
            e->SetLocalRotation(v[0]);
            break;
        case TweenKind::Fade:
            if (st.tint) {
                // The colour is fetched anew on each write so that a fade changes alpha only and
                // keeps a red, green or blue set by something else meanwhile.
                Color c = st.tint->GetTint();
                c.a = v[0];
                st.tint->SetTint(c);
            }
            break;
        case TweenKind::Color:
            if (st.tint) st.tint->SetTint(Color{v[0], v[1], v[2], v[3]});
            break;
    }
}

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents there.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    auto f = [&](float a, float b, float c, float d) {
        return 0.5f * ((2 * b) + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
    };
    return {f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y), f(p0.z, p1.z, p2.z, p3.z)};
}

// Counts the start position, plus the return to it when the path is closed. BuildPath pushes
// exactly this many.
size_t PathControlCount(const TweenDef& def) { return def.points.size() + (def.closed ? 2 : 1); }

// Must agree with what BuildPath produces, including the 16 steps per segment, or the reserved
// room no longer fits. A closed curve through 3 points has 5 control points and 4 segments, so 4 *
// 16 + 1 = 65 points.
size_t PathPointCount(const TweenDef& def) {
    constexpr size_t kSub = 16;
    const size_t n = PathControlCount(def);
    return def.pathType == PathType::Linear || n < 3 ? n : (n - 1) * kSub + 1;
}

// The control points of the path being built, kept from path to path (ReserveTween makes room
// for each path when its tween is built).
std::vector<Vec3>& PathScratch() {
    thread_local std::vector<Vec3> ctrl;
    return ctrl;
}

void BuildPath(const TweenDef& def, TweenState& st) {
    std::vector<Vec3>& ctrl = PathScratch();
    ctrl.clear();
    ctrl.reserve(PathControlCount(def));
    Vec3 s{st.start[0], st.start[1], st.start[2]};
    ctrl.push_back(s);
    for (Vec3 p : def.points) {
        // Relative points are offsets from the start, not from the previous point: from (1, 0),
        // the points (2, 0) and (3, 0) give (3, 0) and (4, 0). The start's depth is used
        // throughout.
        Vec3 q = def.relative ? Vec3{s.x + p.x, s.y + p.y, s.z} : Vec3{p.x, p.y, s.z};
        ctrl.push_back(q);
    }
    if (def.closed) ctrl.push_back(s);
    st.pathPoints.clear();
    if (def.pathType == PathType::Linear || ctrl.size() < 3) {
        st.pathPoints = ctrl;
    } else {
        constexpr int kSub = 16;
        st.pathPoints.reserve(PathPointCount(def));
        const size_t n = ctrl.size();
        for (size_t i = 0; i + 1 < n; ++i) {
            // The curve needs a neighbour beyond each end. An open path repeats its end point. A
            // closed one wraps around, taking ctrl[n - 2] and ctrl[1], because ctrl[n - 1] is the
            // start again and would repeat the same point.
            Vec3 p0 = i == 0 ? (def.closed ? ctrl[n - 2] : ctrl[0]) : ctrl[i - 1];
            Vec3 p3 = i + 2 < n ? ctrl[i + 2] : (def.closed ? ctrl[1] : ctrl[n - 1]);
            for (int k = 0; k < kSub; ++k)
                st.pathPoints.push_back(CatmullRom(p0, ctrl[i], ctrl[i + 1], p3, static_cast<float>(k) / kSub));
        }
        // Each segment adds its beginning but not its end, which the next segment supplies; the
        // last one needs it added here.
        st.pathPoints.push_back(ctrl.back());
    }
    // pathLength[i] is the distance in x and y from the start to point i. PathAt searches it so
    // that progress follows distance, not the number of points.
    st.pathLength.assign(st.pathPoints.size(), 0.0f);
    for (size_t i = 1; i < st.pathPoints.size(); ++i) {
        Vec3 a = st.pathPoints[i - 1], b = st.pathPoints[i];
        float dx = b.x - a.x, dy = b.y - a.y;
        st.pathLength[i] = st.pathLength[i - 1] + std::sqrt(dx * dx + dy * dy);
    }
}

// The position and direction (degrees) at a fraction of the path's length.
Vec3 PathAt(const TweenState& st, float frac, float* dirDeg) {
    const auto& pts = st.pathPoints;
    const auto& len = st.pathLength;
    if (pts.empty()) return {};
    // A lone point or a path without length has no direction and would leave nothing to divide by.
    if (pts.size() == 1 || len.back() <= 0) {
        if (dirDeg) *dirDeg = 0;
        return pts.front();
    }
    // The clamp holds the entity at an end of the path when an ease goes below 0 or above 1.
    float d = std::clamp(frac, 0.0f, 1.0f) * len.back();
    size_t lo = 1, hi = len.size() - 1;
    while (lo < hi) {  // first index whose length reaches d
        size_t mid = (lo + hi) / 2;
        if (len[mid] < d) lo = mid + 1;
        else hi = mid;
    }
    // The search began at 1, so i - 1 is valid. With lengths 0, 3, 7 and a fraction of 0.5, d is
    // 3.5, i is 2 and u is 0.5 / 4 = 0.125.
    size_t i = lo;
    float seg = len[i] - len[i - 1];
    float u = seg > 0 ? (d - len[i - 1]) / seg : 0;
    Vec3 a = pts[i - 1], b = pts[i];
    if (dirDeg) *dirDeg = std::atan2(b.y - a.y, b.x - a.x) * kRad2Deg;
    return Vec3::Lerp(a, b, u);
}

void FireAll(const std::vector<BoundCall>& calls) {
    if (!calls.empty()) InvokeAll(calls);
}

}  // namespace

// The delay counts once, not per loop: a delay of 0.5 and 3 loops of 2 seconds give 6.5. An
// endless tween returns -1.
float TweenTotalDuration(const TweenDef& def) {
    if (def.loops < 0) return -1;
    return def.delay + def.duration * static_cast<float>(def.loops);
}

void ReserveTween(const TweenDef& def, TweenState& st) {
    if (def.kind != TweenKind::Path) return;
    PathScratch().reserve(PathControlCount(def));
    st.pathPoints.reserve(PathPointCount(def));
    st.pathLength.reserve(PathPointCount(def));
}

void MakeTween(const TweenDef& def, TweenState& st, Entity* owner, uint32_t seed) {
    Entity* e = def.target.get();
    if (!e) e = owner;
    // A fresh state, keeping the room its path had.
    std::vector<Vec3> points = std::move(st.pathPoints);
    // The buffers are moved out before the state is reset and put back empty afterwards, so a path
    // made again can reuse their capacity.
    std::vector<float> lengths = std::move(st.pathLength);
    st = TweenState{};
    st.pathPoints = std::move(points);
    st.pathLength = std::move(lengths);
    st.pathPoints.clear();
    st.pathLength.clear();
    st.target = e;
    st.anchor = def.kind == TweenKind::AnchorMove ? FindAnchoredPositionable(e) : nullptr;
    st.tint = (def.kind == TweenKind::Fade || def.kind == TweenKind::Color) ? FindTintable(e) : nullptr;
    st.seed = seed;
    float cur[4];
    ReadCurrent(def, st, cur);
    for (int i = 0; i < 4; ++i) {
        st.start[i] = def.from.set() ? def.from.v[i] : cur[i];
        // A vec2 `from` of a move keeps the current depth.
        if (i == 2 && def.from.set() && !(def.axes & 4)) st.start[i] = cur[i];
    }
    // Punches and shakes ignore "from": they swing around the current value, and end holds the
    // strength of the swing, not a destination.
    switch (def.kind) {
        case TweenKind::PunchPosition: case TweenKind::PunchScale: case TweenKind::PunchRotation:
        case TweenKind::ShakePosition: case TweenKind::ShakeScale: case TweenKind::ShakeRotation:
            for (int i = 0; i < 4; ++i) { st.start[i] = cur[i]; st.end[i] = def.to.v[i]; }
            break;
        case TweenKind::Path:
            BuildPath(def, st);
            break;
        default:
            // "relative" adds to the start value, which may come from "from": from 2 to a relative
            // 3 ends at 5.
            for (int i = 0; i < 4; ++i) st.end[i] = def.relative ? st.start[i] + def.to.v[i] : def.to.v[i];
            break;
    }
    st.made = true;
}

// Computes the value from cycle and t alone, with nothing carried over from the last call, so it
// can be applied at any moment and repeated without drift. Before MakeTween, or once the target is
// gone, it does nothing.
void ApplyTween(const TweenDef& def, TweenState& st) {
    if (!st.made || !st.target.get()) return;
    const float dur = def.duration;
    // A zero duration counts as finished, which also avoids a division by zero.
    float frac = dur > 0 ? static_cast<float>(st.t / dur) : 1.0f;
    frac = std::clamp(frac, 0.0f, 1.0f);
    // Odd cycles of a yoyo run back. The fraction is mirrored before easing, so the way back
    // retraces the same curve: a quarter into cycle 1 shows what three quarters of cycle 0 showed.
    if (def.loopType == LoopType::Yoyo && (st.cycle & 1)) frac = 1 - frac;
    const float k = EaseValue(def.ease, frac);
    float v[4];
    float rot = 0;
    bool hasRot = false;
    const int w = Width(def.kind);
    switch (def.kind) {
        case TweenKind::PunchPosition: case TweenKind::PunchScale: case TweenKind::PunchRotation: {
            // Out along the punch and back, damped, ending where it started.
            float osc = std::sin(k * kPi * static_cast<float>(std::max(1, def.vibrato)));
            // Elasticity scales only the swing to the far side; 0 removes it. With vibrato 2 and
            // elasticity 0.5, k = 0.25 gives 1 * 0.75 = 0.75 of the strength and k = 0.75 gives
            // -0.5 * 0.25 = -0.125.
            if (osc < 0) osc *= std::clamp(def.elasticity, 0.0f, 1.0f);
            float amp = osc * (1 - k);
            for (int i = 0; i < 4; ++i) v[i] = st.start[i] + st.end[i] * amp;
            break;
        }
        case TweenKind::ShakePosition: case TweenKind::ShakeScale: case TweenKind::ShakeRotation: {
            // Vibrato is the number of jitter points per second here, with at least two in all.
            // Vibrato 10 over 0.5 seconds gives 5; at k = 0.5, x is 2.5, halfway between points 2
            // and 3, damped by half.
            const int points = std::max(2, static_cast<int>(std::lround(std::max(1, def.vibrato) * std::max(dur, 0.1f))));
            float x = k * static_cast<float>(points);
            // At k = 1, x equals points; the limit keeps the last segment, where u becomes 1.
            int seg = std::min(static_cast<int>(x), points - 1);
            float u = x - static_cast<float>(seg);
            float damp = 1 - k;
            for (int i = 0; i < 4; ++i) {
                // The first and last points are zero, so a shake leaves and reaches the start
                // value without a jump. The others depend on the seed, so a replay shakes the same
                // way.
                float a = seg == 0 ? 0.0f : Jitter(st.seed, seg, i);
                float b = seg + 1 >= points ? 0.0f : Jitter(st.seed, seg + 1, i);
                v[i] = st.start[i] + st.end[i] * (a + (b - a) * u) * damp;
            }
            break;
        }
        case TweenKind::Path: {
            float dir = 0;
            Vec3 p = PathAt(st, k, &dir);
            v[0] = p.x; v[1] = p.y; v[2] = p.z; v[3] = 0;
            if (def.orientToPath) { rot = dir; hasRot = true; }
            if (def.loopType == LoopType::Incremental && st.cycle > 0 && !st.pathPoints.empty()) {
                // Each finished cycle shifts the path by its net travel: a path ending 3 to the
                // right is 6 further right in cycle 2. A closed path has no net travel and repeats
                // in place.
                Vec3 off = st.pathPoints.back() - st.pathPoints.front();
                v[0] += off.x * static_cast<float>(st.cycle);
                v[1] += off.y * static_cast<float>(st.cycle);
            }
            break;
        }
        default:
            for (int i = 0; i < 4; ++i) {
                float d = st.end[i] - st.start[i];
                v[i] = st.start[i] + d * k;
                // From 0 to 10, halfway through cycle 2, this gives 5 + 2 * 10 = 25.
                if (def.loopType == LoopType::Incremental) v[i] += d * static_cast<float>(st.cycle);
            }
            break;
    }
    (void)w;
    Write(def, st, v, rot, hasRot);
}

bool TweenIsPlaying(const TweenState& st) {
    return st.made && !st.killed && st.playing &&
           (st.phase == TweenState::Phase::Delay || st.phase == TweenState::Phase::Running);
}

// Goes back to the values MakeTween captured, not to where the entity is now. The start value is
// applied at once, even if a delay follows. It also revives a killed tween.
void RestartTween(const TweenDef& def, TweenState& st, uint64_t frame, bool withDelay) {
    st.killed = false;
    st.cycle = 0;
    st.t = 0;
    st.backwards = false;
    st.playing = true;
    // StepTween skips the frame stored here, so a tween started during a tick shows its start
    // value before it advances.
    st.startFrame = frame;
    ApplyTween(def, st);
    if (withDelay && def.delay > 0) {
        st.phase = TweenState::Phase::Delay;
        st.delayLeft = def.delay;
        st.delayDone = false;
    } else {
        st.phase = TweenState::Phase::Running;
        st.delayDone = true;
        // The state is complete before the calls go out, as an onStart call may itself pause or
        // kill this tween.
        FireAll(def.onStart);
    }
}

void PlayTween(const TweenDef& def, TweenState& st, uint64_t frame) {
    using P = TweenState::Phase;
    if (st.killed) return;
    switch (st.phase) {
        // A completed tween does not play again through here; it takes a restart or a rewind
        // first.
        case P::Complete: return;
        case P::Idle:
            if (st.t <= 0 && st.cycle == 0) {
                // delayDone is set when a backwards run reaches the start, so playing again skips
                // the delay; RewindTween clears it, so the delay is waited out again.
                RestartTween(def, st, frame, !st.delayDone);
                return;
            }
            st.phase = P::Running;
            break;
        case P::Delay: case P::Running: break;
    }
    // Only a real change, from paused or from backwards, marks the frame. Calling this on a tween
    // already running forwards costs it no time.
    if (!st.playing || st.backwards) st.startFrame = frame;
    st.playing = true;
    st.backwards = false;
}

void PlayBackwardsTween(const TweenDef& def, TweenState& st, uint64_t frame) {
    using P = TweenState::Phase;
    if (st.killed) return;
    // A completed tween goes back from the end of its last cycle: with 3 loops, from cycle 2 at
    // the full duration.
    if (st.phase == P::Complete) {
        st.phase = P::Running;
        st.t = def.duration;
        st.cycle = def.loops > 0 ? def.loops - 1 : 0;
    } else if (st.phase == P::Delay || (st.phase == P::Idle && st.t <= 0 && st.cycle == 0)) {
        // Not left the start yet: nothing to go back over.
        st.phase = P::Idle;
        st.playing = false;
        st.backwards = false;
        return;
    } else {
        st.phase = P::Running;
    }
    if (!st.playing || !st.backwards) st.startFrame = frame;
    st.playing = true;
    st.backwards = true;
}

void RewindTween(const TweenDef& def, TweenState& st) {
    // Must be read before the reset. onRewind fires only if the tween had left its idle start, and
    // waiting in the delay counts as having left it.
    const bool moved = st.phase != TweenState::Phase::Idle || st.t > 0 || st.cycle > 0;
    st.t = 0;
    st.cycle = 0;
    st.phase = TweenState::Phase::Idle;
    st.playing = false;
    st.backwards = false;
    st.delayDone = false;
    st.killed = false;
    ApplyTween(def, st);
    if (moved) FireAll(def.onRewind);
}

void CompleteTween(const TweenDef& def, TweenState& st) {
    // An endless tween has no last cycle to jump to, and a tween already complete must not fire
    // onComplete twice.
    if (def.loops < 0 || st.phase == TweenState::Phase::Complete || st.killed) return;
    st.t = def.duration;
    st.cycle = def.loops - 1;
    st.phase = TweenState::Phase::Complete;
    st.playing = false;
    st.backwards = false;
    ApplyTween(def, st);
    FireAll(def.onComplete);
}

// The phase, time and remaining delay are kept, so PlayTween resumes from here.
void PauseTween(TweenState& st) { st.playing = false; }

// Play, PlayBackwards and Complete do nothing on a killed tween; RestartTween and RewindTween lift
// the mark.
void KillTween(TweenState& st) {
    st.killed = true;
    st.playing = false;
}

// Returns true while the tween still needs ticks and false once it is paused, killed, complete or
// back at its start.
bool StepTween(const TweenDef& def, TweenState& st, float dtf, uint64_t frame) {
    using P = TweenState::Phase;
    if (!st.playing || st.killed) return false;
    if (frame <= st.startFrame) return true;  // started during this tick
    double dt = dtf;
    if (st.phase == P::Delay) {
        st.delayLeft -= dt;
        // The tolerance stops rounding left over from many subtractions from costing an extra
        // tick.
        if (st.delayLeft > kEps) return true;
        dt = 0;  // the run starts from its beginning on the tick the delay ends
        st.delayLeft = 0;
        st.phase = P::Running;
        st.delayDone = true;
        FireAll(def.onStart);
        if (!st.playing) return false;  // an onStart call paused or killed it
        ApplyTween(def, st);
        return true;
    }
    if (st.phase != P::Running) return false;
    const double dur = def.duration;
    if (!st.backwards) {
        // Without a duration the loop below would use up no time per cycle, and an endless tween
        // would never leave it. Such a tween completes on its first step, whatever its loops.
        if (dur <= 0) {
            st.t = 0;
            st.cycle = def.loops > 0 ? def.loops - 1 : 0;
            st.phase = P::Complete;
            st.playing = false;
            ApplyTween(def, st);
            FireAll(def.onComplete);
            return false;
        }
        st.t += dt;
        // Time beyond the end carries into the next cycle, and a long tick may pass several: with
        // a duration of 1, 0.9 plus 0.3 becomes 0.2 in the next cycle.
        while (st.t + kEps >= dur) {
            if (def.loops < 0 || st.cycle + 1 < def.loops) {
                st.t -= dur;
                // The tolerance can end a cycle slightly early, which leaves t just below zero.
                if (st.t < 0) st.t = 0;
                ++st.cycle;
            } else {
                st.t = dur;
                st.phase = P::Complete;
                st.playing = false;
                ApplyTween(def, st);
                FireAll(def.onComplete);
                return false;
            }
        }
        ApplyTween(def, st);
        return true;
    }
    // Backwards, the cycles count down and time is borrowed from the one before: with a duration
    // of 1, 0.1 minus 0.3 in cycle 1 becomes 0.8 in cycle 0. Even an endless tween therefore ends
    // at its start, where it goes idle and fires onRewind.
    st.t -= dt;
    while (st.t <= kEps) {
        if (st.cycle > 0 && dur > 0) {
            st.t += dur;
            --st.cycle;
        } else {
            st.t = 0;
            st.cycle = 0;
            st.phase = P::Idle;
            st.playing = false;
            st.backwards = false;
            st.delayDone = true;  // a later play runs on without waiting again
            ApplyTween(def, st);
            FireAll(def.onRewind);
            return false;
        }
    }
    ApplyTween(def, st);
    return true;
}

}  // namespace detail
}  // namespace ts

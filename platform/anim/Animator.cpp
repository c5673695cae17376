/*
 * Turns clips and transitions read from content into bindings that hold pointers and indexes, then
 * plays them as a state machine. Resolve does this once, filling runtime_, trans_ and params_; the
 * bindings point into clips, so that list must not be resized afterwards. LateUpdate tries
 * ordinary transitions, advances time_, fires the events passed, poses the targets and finally
 * tries the onEnd transitions. An event's method may call Play, so the code that fires events
 * compares current_ with the clip it began with and stops when another has taken over.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/core/BoundCall.h"
#include "platform/anim/Targets.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace ts {

// The strings in these Describe functions are the JSON keys of content files, so renaming one cuts
// off the files that use it.
void AnimSpriteTrack::Describe(StructDescriber<AnimSpriteTrack>& d) {
    d.Field("path", &AnimSpriteTrack::path);
    d.Field("fps", &AnimSpriteTrack::fps);
    d.Field("frames", &AnimSpriteTrack::frames);
    d.Field("times", &AnimSpriteTrack::times);
}
void AnimCurve::Describe(StructDescriber<AnimCurve>& d) {
    d.Field("path", &AnimCurve::path);
    d.Field("property", &AnimCurve::property);
    d.Field("keys", &AnimCurve::keys);
    d.Field("interpolation", &AnimCurve::interpolation);
}
void AnimEvent::Describe(StructDescriber<AnimEvent>& d) {
    d.Field("time", &AnimEvent::time);
    d.Field("method", &AnimEvent::method);
    d.Field("component", &AnimEvent::component);
    d.Field("arg", &AnimEvent::arg);
}
void AnimClip::Describe(StructDescriber<AnimClip>& d) {
    d.Field("name", &AnimClip::name);
    d.Field("length", &AnimClip::length);
    d.Field("loop", &AnimClip::loop);
    d.Field("speed", &AnimClip::speed);
    d.Field("sprites", &AnimClip::sprites);
    d.Field("curves", &AnimClip::curves);
    d.Field("events", &AnimClip::events);
}
void AnimCondition::Describe(StructDescriber<AnimCondition>& d) {
    d.Field("param", &AnimCondition::param);
    d.Field("op", &AnimCondition::op);
    d.Field("value", &AnimCondition::value);
}
void AnimTransition::Describe(StructDescriber<AnimTransition>& d) {
    d.Field("from", &AnimTransition::from);
    d.Field("to", &AnimTransition::to);
    d.Field("trigger", &AnimTransition::trigger);
    d.Field("conditions", &AnimTransition::conditions);
    d.Field("onEnd", &AnimTransition::onEnd);
    d.Field("exitTime", &AnimTransition::exitTime);
    d.Field("toSelf", &AnimTransition::toSelf);
}

namespace {

enum Prop { kX, kY, kRotation, kScaleX, kScaleY, kScale, kAlpha, kUnknown };

// Position and scale axes have a short and a dotted spelling. kUnknown makes Resolve warn and
// leave the curve out.
Prop ParseProp(std::string_view p) {
    if (p == "x" || p == "position.x") return kX;
    if (p == "y" || p == "position.y") return kY;
    if (p == "rotation") return kRotation;
    if (p == "scaleX" || p == "scale.x") return kScaleX;
    if (p == "scaleY" || p == "scale.y") return kScaleY;
    if (p == "scale") return kScale;
    if (p == "alpha") return kAlpha;
    return kUnknown;
}

// Can return null when the path leads nowhere; Resolve reports that and carries on.
Entity* FindPath(Entity& root, const std::string& path) {
    if (path.empty() || path == ".") return &root;
    return root.Find(path);
}

enum Interp { kLinear, kStep, kSmooth };

// Any other word falls back to linear without a warning.
int ParseInterp(std::string_view i) { return i == "step" ? kStep : i == "smooth" ? kSmooth : kLinear; }

// Holds the first value before the first key and the last value after the last, and relies on keys
// being in time order. With keys (0, 0), (0.2, 0.5), (0.4, 0) and t = 0.25, u is 0.25: linear
// gives 0.375, step 0.5, and smooth turns u into 0.156 and gives about 0.42.
float Sample(const AnimCurve& c, int interp, float t) {
    const auto& k = c.keys;
    if (k.empty()) return 0;
    if (t <= k.front().x) return k.front().y;
    if (t >= k.back().x) return k.back().y;
    // The two range checks above leave t strictly between the first and last key, so the search
    // ends on a valid index.
    size_t i = 1;
    while (i < k.size() && k[i].x < t) ++i;
    const Vec2 a = k[i - 1], b = k[i];
    if (interp == kStep) return a.y;
    float u = b.x > a.x ? (t - a.x) / (b.x - a.x) : 1;
    if (interp == kSmooth) u = u * u * (3 - 2 * u);
    return a.y + (b.y - a.y) * u;
}

// Slack in seconds for comparing clip times, so that rounding does not make a frame or event due
// exactly now slip to the next tick.
constexpr float kEps = 1e-5f;

}  // namespace

// An entity that holds nothing but drawing (components that take a tint or a sprite) and no
// children: moving, turning or tinting it changes only the picture.
bool Animator::OnlyDraws(const Entity* e) const {
    // A missing entity counts as not drawing only, so a clip with a bad path keeps the whole
    // animator posing on every tick.
    if (!e || !e->children().empty()) return false;
    for (auto& c : e->components())
        if (c.get() != this && !dynamic_cast<Tintable*>(c.get()) && !dynamic_cast<SpriteSwappable*>(c.get())) return false;
    return true;
}

// Runs once, from whichever of OnBuilt, OnCreate, OnEnable or Play comes first. Bad content is
// logged and skipped rather than stopping the rest.
void Animator::Resolve() {
    if (resolved_) return;
    resolved_ = true;
    Entity& self = entity();
    // One flag covers all clips: a single clip that has events or touches more than drawing clears
    // it for the animator.
    onScreenOnly_ = true;
    const std::string where = entity().Path() + ": Animator: ";
    // Gives the index of a parameter, adding it at first mention. Only names used by a kept
    // transition get a slot, which is why the setters ignore other names.
    auto param = [&](const std::string& name, Param::Kind kind) {
        for (size_t i = 0; i < params_.size(); ++i)
            if (params_[i].name == name) return static_cast<int>(i);
        params_.push_back({name, kind, 0});
        return static_cast<int>(params_.size() - 1);
    };
    runtime_.resize(clips.size());
    for (size_t c = 0; c < clips.size(); ++c) {
        const AnimClip& clip = clips[c];
        ClipRuntime& rt = runtime_[c];
        float len = clip.length;
        for (const auto& tr : clip.sprites) {
            Entity* e = FindPath(self, tr.path);
            SpriteSwappable* s = FindSpriteSwappable(e);
            if (!OnlyDraws(e)) onScreenOnly_ = false;
            if (!s) Log::Warning(where + "clip \"" + clip.name + "\": no sprite renderer at \"" + tr.path + "\"");
            // Bound even when the target is null; Evaluate skips it. The -1 matches no frame, so
            // the first pose sets the sprite.
            rt.sprites.push_back({&tr, s, -1});
            if (clip.length <= 0) {
                // Without an authored length the clip lasts as long as its longest track, curve or
                // event. Two frames at 8 fps give 0.25; with times ending at 0.3 and fps 8, the
                // last frame gets 1/8 more, giving 0.425.
                float l = !tr.times.empty() ? tr.times.back() + (tr.fps > 0 ? 1 / tr.fps : 0)
                                            : (tr.fps > 0 ? static_cast<float>(tr.frames.size()) / tr.fps : 0);
                len = std::max(len, l);
            }
        }
        for (const auto& cv : clip.curves) {
            Entity* e = FindPath(self, cv.path);
            Prop p = ParseProp(cv.property);
            if (!e) Log::Warning(where + "clip \"" + clip.name + "\": no entity at \"" + cv.path + "\"");
            if (p == kUnknown) Log::Warning(where + "clip \"" + clip.name + "\": unknown property \"" + cv.property + "\"");
            Tintable* tint = p == kAlpha ? FindTintable(e) : nullptr;
            if (!OnlyDraws(e)) onScreenOnly_ = false;
            // Curves without an entity or a known property are dropped here, so Evaluate uses the
            // target unchecked. An alpha curve may still have a null tint.
            if (e && p != kUnknown) rt.curves.push_back({&cv, e, tint, p, ParseInterp(cv.interpolation)});
            if (clip.length <= 0 && !cv.keys.empty()) len = std::max(len, cv.keys.back().x);
        }
        // A called method can change anything, so an animator with events cannot skip posing.
        if (!clip.events.empty()) onScreenOnly_ = false;
        for (const auto& ev : clip.events) {
            Component* target = nullptr;
            const MethodDesc* m = nullptr;
            for (auto& comp : self.components()) {
                if (!ev.component.empty() && comp->Desc().name != ev.component) continue;
                if ((m = comp->Desc().FindMethod(ev.method))) { target = comp.get(); break; }
            }
            if (!m) Log::Warning(where + "clip \"" + clip.name + "\": no component has a method \"" + ev.method + "\"");
            else rt.events.push_back({&ev, target, m});
            // An event counts towards the length even if its method was not found.
            if (clip.length <= 0) len = std::max(len, ev.time);
        }
        rt.length = len;
    }
    for (const auto& t : transitions) {
        TransitionRuntime r{};
        r.from = t.from == "*" || t.from.empty() ? -1 : FindClip(t.from);
        r.to = FindClip(t.to);
        // FindClip also returns -1 for an unknown name, the same value that stands for any clip,
        // so the authored text has to be checked again to tell them apart.
        if ((r.from < 0 && !(t.from == "*" || t.from.empty())) || r.to < 0) {
            Log::Warning(where + "transition " + t.from + " -> " + t.to + " names an unknown clip");
            continue;
        }
        r.trigger = t.trigger.empty() ? -1 : param(t.trigger, Param::Kind::Trigger);
        for (const auto& c : t.conditions) {
            int op = c.op == "true" ? 0 : c.op == "false" ? 1 : c.op == ">" ? 2 : c.op == "<" ? 3 : -1;
            if (op < 0) {
                Log::Warning(where + "unknown condition op \"" + c.op + "\"");
                continue;
            }
            r.conds.push_back({param(c.param, op < 2 ? Param::Kind::Bool : Param::Kind::Float), op, c.value});
        }
        r.onEnd = t.onEnd;
        r.exitTime = t.exitTime;
        r.toSelf = t.toSelf;
        trans_.push_back(std::move(r));
    }
}

int Animator::FindParam(std::string_view name) const {
    for (size_t i = 0; i < params_.size(); ++i)
        if (params_[i].name == name) return static_cast<int>(i);
    return -1;
}

int Animator::FindClip(std::string_view name) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return static_cast<int>(i);
    return -1;
}

// Bound when built, so that an effect first shown mid-run (inactive until then) allocates nothing.
void Animator::OnBuilt() { Resolve(); }
void Animator::OnCreate() { Resolve(); }

// Parameters are cleared before Enter, because events at time 0 may set some and a later clear
// would wipe them. An unknown defaultClip leaves current_ as it was.
void Animator::OnEnable() {
    Resolve();
    for (auto& p : params_) p.value = 0;
    int c = defaultClip.empty() ? (clips.empty() ? -1 : 0) : FindClip(defaultClip);
    if (c >= 0) Enter(c);
}

// Triggers, bools and floats share one value slot per name, so setting a trigger is the same as
// storing 1.
void Animator::SetTrigger(std::string_view name) {
    int i = FindParam(name);
    if (i >= 0) params_[i].value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    int i = FindParam(name);
    if (i >= 0) params_[i].value = 0;
}
bool Animator::GetTrigger(std::string_view name) const {
    int i = FindParam(name);
    return i >= 0 && params_[i].value != 0;
}
void Animator::SetBool(std::string_view name, bool v) {
    int i = FindParam(name);
    if (i >= 0) params_[i].value = v ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    int i = FindParam(name);
    return i >= 0 && params_[i].value != 0;
}
void Animator::SetFloat(std::string_view name, float v) {
    int i = FindParam(name);
    if (i >= 0) params_[i].value = v;
}
float Animator::GetFloat(std::string_view name) const {
    int i = FindParam(name);
    return i >= 0 ? params_[i].value : 0.0f;
}

// Restarts the clip even if it is already playing, and consumes no trigger. An unknown name leaves
// the current clip running.
void Animator::Play(std::string_view clip) {
    Resolve();
    int c = FindClip(clip);
    if (c >= 0) Enter(c);
}

const std::string& Animator::currentClip() const {
    static const std::string none;
    return current_ >= 0 ? clips[current_].name : none;
}

bool Animator::IsInState(std::string_view clip) const { return current_ >= 0 && clips[current_].name == clip; }

// With length 0.4, one full cycle and time_ at 0.2 this gives 1.5. A clip without length counts as
// already at the end of its cycle.
float Animator::normalizedTime() const {
    if (current_ < 0) return 0;
    float len = runtime_[current_].length;
    return static_cast<float>(cycles_) + (len > 0 ? static_cast<float>(time_) / len : 1.0f);
}

// lastFrame is reset because another clip may have changed the same renderer since. Events come
// last, as one of them may enter another clip and nothing here may then overwrite that clip's
// state.
void Animator::Enter(int clip) {
    current_ = clip;
    time_ = 0;
    cycles_ = 0;
    for (auto& s : runtime_[clip].sprites) s.lastFrame = -1;
    if (Shown()) Evaluate(clip, 0);
    FireEvents(clip, 0, 0, true);
}

void Animator::Evaluate(int clip, float t) {
    ClipRuntime& rt = runtime_[clip];
    const bool loop = clips[clip].loop;
    for (auto& sb : rt.sprites) {
        const AnimSpriteTrack& tr = *sb.track;
        const int n = static_cast<int>(tr.frames.size());
        if (!sb.target || n == 0) continue;
        int idx = 0;
        if (!tr.times.empty()) {
            // Picks the last frame whose start time has come; before the first start time it shows
            // frame 0. Frames beyond the end of times are not reached.
            for (int i = 0; i < n && i < static_cast<int>(tr.times.size()); ++i)
                if (tr.times[i] <= t + kEps) idx = i;
        } else {
            // With two frames at 8 fps, t = 0.3 gives index 2: a looping clip wraps to 0, any
            // other stays on 1.
            idx = static_cast<int>(std::floor(t * tr.fps + kEps));
            idx = loop ? idx % n : std::min(idx, n - 1);
            if (idx < 0) idx = 0;
        }
        if (idx != sb.lastFrame) {
            sb.lastFrame = idx;
            sb.target->SetSpriteName(tr.frames[idx]);
        }
    }
    for (auto& cb : rt.curves) {
        float v = Sample(*cb.curve, cb.interp, t);
        Entity* e = cb.target;
        switch (cb.prop) {
            // Only one axis is replaced, so separate x and y curves can drive the same entity
            // together.
            case kX: { Vec3 p = e->localPosition(); p.x = v; e->SetLocalPosition(p); break; }
            case kY: { Vec3 p = e->localPosition(); p.y = v; e->SetLocalPosition(p); break; }
            case kRotation: e->SetLocalRotation(v); break;
            case kScaleX: { Vec2 s = e->localScale(); s.x = v; e->SetLocalScale(s); break; }
            case kScaleY: { Vec2 s = e->localScale(); s.y = v; e->SetLocalScale(s); break; }
            case kScale: e->SetLocalScale({v, v}); break;
            case kAlpha:
                if (cb.tint) { Color c = cb.tint->GetTint(); c.a = v; cb.tint->SetTint(c); }
                break;
            default: break;
        }
    }
}

// Covers times after `from` up to and including `to`, so an event on a tick boundary fires once:
// at 0.4 it fires in the step 0.3 to 0.4 and not in the step starting at 0.4. inclusiveFrom adds
// the start itself, for a clip just entered or wrapped. Events due in the same step fire in
// authored order.
void Animator::FireEvents(int clip, float from, float to, bool inclusiveFrom) {
    const auto& evs = runtime_[clip].events;
    for (size_t i = 0; i < evs.size(); ++i) {
        const EventBinding& b = evs[i];
        const float t = b.ev->time;
        const bool after = inclusiveFrom ? t >= from - kEps : t > from + kEps;
        if (after && t <= to + kEps) {
            b.method->call(b.comp, b.ev->arg);
            if (current_ != clip) return;  // the event switched the clip
        }
    }
}

// All conditions must hold; the op codes 0 to 3 are those Resolve assigns. A trigger is only read
// here, and Take clears it, so a transition that fails on another condition leaves it set.
bool Animator::Ready(const TransitionRuntime& tr, bool atEnd) const {
    if (tr.from >= 0 && tr.from != current_) return false;
    if (tr.from < 0 && tr.to == current_ && !tr.toSelf) return false;
    if (tr.onEnd && !atEnd) return false;
    if (tr.trigger >= 0 && params_[tr.trigger].value == 0) return false;
    for (const auto& c : tr.conds) {
        const float v = params_[c.param].value;
        switch (c.op) {
            case 0: if (v == 0) return false; break;
            case 1: if (v != 0) return false; break;
            case 2: if (!(v > c.value)) return false; break;
            case 3: if (!(v < c.value)) return false; break;
        }
    }
    return true;
}

// The trigger is cleared before Enter, so that an event at time 0 can set it again for a later
// transition.
void Animator::Take(const TransitionRuntime& tr) {
    if (tr.trigger >= 0) params_[tr.trigger].value = 0;
    Enter(tr.to);
}

// Takes at most one transition per call and needs a current clip. endPass selects either the onEnd
// transitions or the others, never both.
bool Animator::TryTransitions(bool endPass) {
    // "*" transitions first, then the current clip's, each in authored order.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& tr : trans_) {
            if ((pass == 0) != (tr.from < 0)) continue;
            if (tr.onEnd != endPass) continue;
            bool atEnd = false;
            if (tr.onEnd) {
                float len = runtime_[current_].length;
                float nt = static_cast<float>(cycles_) + (len > 0 ? static_cast<float>(time_) / len : 1.0f);
                // In a clip that has a length and does not loop, nt stops at 1, so an exitTime
                // above 1 is never reached there.
                atEnd = nt + kEps >= tr.exitTime;
            }
            if (Ready(tr, atEnd)) {
                Take(tr);
                return true;
            }
        }
    return false;
}

void Animator::LateUpdate() {
    if (current_ < 0) return;
    // Enter has already posed the new clip and fired its first events, so the rest of the tick is
    // skipped and its time starts moving on the next one.
    if (TryTransitions(false)) return;
    const Time& tm = world().time();
    const AnimClip& clip = clips[current_];
    const float len = runtime_[current_].length;
    float dt = (realTime ? tm.unscaledDeltaTime : tm.deltaTime) * speed * clip.speed;
    const int c = current_;
    const bool finished = !clip.loop && cycles_ > 0;
    if (dt > 0 && !finished) {
        const float prev = static_cast<float>(time_);
        time_ += dt;
        // Without a length there is nothing to advance; a clip that does not loop is finished at
        // once.
        if (len <= 0) {
            time_ = 0;
            if (!clip.loop) cycles_ = 1;
        } else if (time_ + kEps >= len) {
            if (clip.loop) {
                // Fires the tail of the old cycle, wraps, then fires the head of the new one. With
                // length 0.4, time 0.35 and dt 0.1: events in (0.35, 0.4], then time_ becomes 0.05
                // and events in [0, 0.05] fire.
                FireEvents(c, prev, len, false);
                if (current_ != c) return;
                while (time_ + kEps >= len) {
                    time_ -= len;
                    ++cycles_;
                }
                // The loop also wraps when time_ is within kEps below len, which leaves it
                // slightly negative.
                if (time_ < 0) time_ = 0;
                FireEvents(c, 0, static_cast<float>(time_), true);
                if (current_ != c) return;
            } else {
                time_ = len;
                if (cycles_ == 0) {
                    FireEvents(c, prev, len, false);
                    if (current_ != c) return;
                }
                cycles_ = 1;
                // The end is stored as one cycle and time 0, so normalizedTime reads 1 and not 2.
                // Pose uses the clip's length instead of this 0.
                time_ = 0;
            }
        } else {
            FireEvents(c, prev, static_cast<float>(time_), false);
            if (current_ != c) return;
        }
    }
    if (Shown()) Pose();
    // Runs after posing, so a clip entered here draws its first frame over the last pose of the
    // old one.
    TryTransitions(true);
}

bool Animator::Shown() const { return !onScreenOnly_ || world().framesDrawn(); }

void Animator::Pose() {
    // A finished clip that does not loop holds its last pose.
    const AnimClip& clip = clips[current_];
    Evaluate(current_, (!clip.loop && cycles_ > 0) ? runtime_[current_].length : static_cast<float>(time_));
}

// Other animators are posed on every tick and need nothing here.
void Animator::CatchUpForDrawing() {
    if (onScreenOnly_ && current_ >= 0) Pose();
}

void Animator::Describe(Describer<Animator>& d) {
    d.Field("clips", &Animator::clips);
    d.Field("transitions", &Animator::transitions);
    d.Field("defaultClip", &Animator::defaultClip);
    d.Field("speed", &Animator::speed);
    d.Field("realTime", &Animator::realTime);
    d.Method("SetTrigger", &Animator::SetTriggerByName);
    d.Method("ResetTrigger", &Animator::ResetTriggerByName);
    d.Method("Play", &Animator::PlayByName);
}

}  // namespace ts

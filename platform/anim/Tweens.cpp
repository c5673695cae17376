/*
 * Runs tweens started from code, kept in a pool of slots that a per-world TweenRunner owns. The
 * Tweens functions pack their target values and an axis mask into Add, which fills a slot and
 * returns a handle of index and generation. AfterLateTick then steps the live slots and runs each
 * completion hook once its slot is released. Live slots lie below liveEnd_, and a handle counts
 * only while its slot is live and the generations match.
 */
#include "platform/anim/Tweens.h"

#include <algorithm>

#include "platform/core/Entity.h"

namespace ts {

using detail::TweenState;

TweenRunner::TweenRunner() { slots_.resize(kCapacity); }

// Creates the runner on first use, so a world without code tweens has none; the query functions
// below therefore accept a missing runner.
TweenRunner& TweenRunner::Of(World& w) {
    if (auto* r = w.GetSystem<TweenRunner>()) return *r;
    return w.AddSystem<TweenRunner>();
}

TweenHandle TweenRunner::Add(Entity* e, TweenKind kind, const float to[4], int axes, float duration,
                             const TweenOptions& o) {
    if (!e) return {};
    World& w = e->world();
    // One tween per target, kind and axes: the new one takes over.
    Slot* free = nullptr;
    // One pass both retires a matching tween and finds the lowest free slot, which may be the one
    // just retired. The old completion hook is dropped without running. Masks are compared whole:
    // a second MoveX (1) replaces the first, while MoveY (2) runs beside it.
    for (size_t i = 0; i < liveEnd_; ++i) {
        Slot& s = slots_[i];
        if (s.live && s.def.kind == kind && s.def.axes == axes && s.state.target.get() == e) {
            s.live = false;
            s.onComplete = nullptr;
            ++s.generation;
        }
        if (!s.live && !free) free = &s;
    }
    if (!free && liveEnd_ < slots_.size()) free = &slots_[liveEnd_];
    if (!free) {
        // The pool is full: grow it (a one-off; content keeps code tweens few).
        slots_.emplace_back();
        // Growing may relocate the slots, so the pointer is taken afterwards, and slot pointers
        // obtained earlier must not be used again.
        free = &slots_.back();
    }
    Slot& s = *free;
    TweenDef& d = s.def;
    d.kind = kind;
    d.axes = axes;
    d.duration = duration > 0 ? duration : 0;
    d.delay = o.delay > 0 ? o.delay : 0;
    d.ease = o.ease;
    // -1 stays as endless; 0 and anything below -1 become a single cycle.
    d.loops = o.loops == 0 || o.loops < -1 ? 1 : o.loops;
    d.loopType = o.loopType;
    d.realTime = o.realTime;
    d.relative = o.relative;
    d.to.n = 4;
    for (int i = 0; i < 4; ++i) d.to.v[i] = to[i];
    // A count of 0 means no authored start, so MakeTween captures the target's current value.
    d.from.n = 0;
    const uint32_t seed = static_cast<uint32_t>(&s - slots_.data()) * 2654435761u + s.generation;
    detail::MakeTween(d, s.state, e, seed);
    // Without duration or delay the end value is written now and the hook runs before Add returns.
    // The slot never goes live, so the caller gets an empty handle. The state is put on the last
    // cycle: 3 loops give cycle 2, endless loops give 0.
    if (d.duration <= 0 && d.delay <= 0) {
        // Lands at once.
        s.state.t = 0;
        s.state.cycle = d.loops > 0 ? d.loops - 1 : 0;
        s.state.phase = TweenState::Phase::Complete;
        detail::ApplyTween(d, s.state);
        if (o.onComplete) o.onComplete();
        return {};
    }
    s.onComplete = o.onComplete;
    s.live = true;
    liveEnd_ = std::max(liveEnd_, static_cast<size_t>(&s - slots_.data()) + 1);
    // Each use of a slot gets a new generation, which makes older handles to it stale; on
    // wrapping, 0 is skipped.
    if (++s.generation == 0) s.generation = 1;
    detail::RestartTween(d, s.state, w.time().frameCount, true);
    return {static_cast<uint32_t>(&s - slots_.data()), s.generation};
}

// Returns null for a handle whose tween has ended or been replaced. The pointer holds only until
// the pool next grows.
TweenRunner::Slot* TweenRunner::Get(TweenHandle h) {
    if (!h.valid() || h.index >= slots_.size()) return nullptr;
    Slot& s = slots_[h.index];
    return s.live && s.generation == h.generation ? &s : nullptr;
}

void TweenRunner::AfterLateTick(World& w) {
    const Time& t = w.time();
    // By index: a completion hook may start a tween, which may grow the pool.
    for (size_t i = 0; i < liveEnd_; ++i) {
        Slot& s = slots_[i];
        if (!s.live) continue;
        // The target is gone, so the tween ends without running its hook.
        if (!s.state.target.get()) {
            s.live = false;
            s.onComplete = nullptr;
            continue;
        }
        if (detail::StepTween(s.def, s.state, s.def.realTime ? t.unscaledDeltaTime : t.deltaTime, t.frameCount)) continue;
        // A tween that stopped advancing without completing keeps its slot.
        if (s.state.phase == TweenState::Phase::Complete) {
            s.live = false;
            if (s.onComplete) {
                // The slot is released and the hook moved out before the call, because the hook
                // may start a tween that reuses this slot or relocates the pool. Nothing may touch
                // s after fn().
                auto fn = std::move(s.onComplete);
                s.onComplete = nullptr;
                fn();
            }
        }
    }
    while (liveEnd_ > 0 && !slots_[liveEnd_ - 1].live) --liveEnd_;
}

// Frees the slots of a dying entity at once, dropping their hooks unrun.
void TweenRunner::OnEntityDestroyed(Entity& e) {
    for (size_t i = 0; i < liveEnd_; ++i)
        if (Slot& s = slots_[i]; s.live && s.state.target.raw() == &e) {
            s.live = false;
            s.onComplete = nullptr;
        }
}

// ---- the code API --------------------------------------------------------------------------

namespace {
TweenHandle Make(Entity* e, TweenKind kind, float a, float b, float c, float d, int axes, float duration,
                 const TweenOptions& o) {
    // Checked here as well as in Add, because e->world() is needed to find the runner.
    if (!e) return {};
    const float to[4] = {a, b, c, d};
    return TweenRunner::Of(e->world()).Add(e, kind, to, axes, duration, o);
}
}  // namespace

TweenHandle Tweens::Move(Entity* e, Vec3 to, float duration, const TweenOptions& o) {
    // The mask adds x = 1, y = 2 and z = 4, so 7 drives all three; components outside a mask are
    // passed as 0.
    return Make(e, TweenKind::Move, to.x, to.y, to.z, 0, 7, duration, o);
}
TweenHandle Tweens::MoveX(Entity* e, float x, float duration, const TweenOptions& o) {
    return Make(e, TweenKind::Move, x, 0, 0, 0, 1, duration, o);
}
TweenHandle Tweens::MoveY(Entity* e, float y, float duration, const TweenOptions& o) {
    return Make(e, TweenKind::Move, 0, y, 0, 0, 2, duration, o);
}
TweenHandle Tweens::AnchorMove(Entity* e, Vec2 to, float duration, const TweenOptions& o) {
    return Make(e, TweenKind::AnchorMove, to.x, to.y, 0, 0, 3, duration, o);
}
TweenHandle Tweens::AnchorMoveX(Entity* e, float x, float duration, const TweenOptions& o) {
    return Make(e, TweenKind::AnchorMove, x, 0, 0, 0, 1, duration, o);
}
TweenHandle Tweens::AnchorMoveY(Entity* e, float y, float duration, const TweenOptions& o) {
    return Make(e, TweenKind::AnchorMove, 0, y, 0, 0, 2, duration, o);
}
TweenHandle Tweens::Scale(Entity* e, Vec2 to, float duration, const TweenOptions& o) {
    return Make(e, TweenKind::Scale, to.x, to.y, 0, 0, 3, duration, o);
}
TweenHandle Tweens::Rotate(Entity* e, float deg, float duration, const TweenOptions& o) {
    return Make(e, TweenKind::Rotate, deg, 0, 0, 0, 1, duration, o);
}
TweenHandle Tweens::Fade(Entity* e, float alpha, float duration, const TweenOptions& o) {
    // A single value travels in the first component with mask 1, so a new fade replaces a running
    // one on the same entity.
    return Make(e, TweenKind::Fade, alpha, 0, 0, 0, 1, duration, o);
}
TweenHandle Tweens::Tint(Entity* e, Color to, float duration, const TweenOptions& o) {
    return Make(e, TweenKind::Color, to.r, to.g, to.b, to.a, 15, duration, o);
}

bool Tweens::IsPlaying(TweenHandle h) {
    // A handle does not name its world, so it is looked up in the current one.
    World* w = World::CurrentOrNull();
    if (!w) return false;
    auto* r = w->GetSystem<TweenRunner>();
    auto* s = r ? r->Get(h) : nullptr;
    return s && detail::TweenIsPlaying(s->state);
}

// With `complete` the target jumps to its end value and then the hook runs; otherwise the target
// stays where it is and the hook is discarded. The slot is released first, so the hook can start
// new tweens.
void Tweens::Kill(TweenHandle h, bool complete) {
    World* w = World::CurrentOrNull();
    auto* r = w ? w->GetSystem<TweenRunner>() : nullptr;
    auto* s = r ? r->Get(h) : nullptr;
    if (!s) return;
    s->live = false;
    auto fn = std::move(s->onComplete);
    s->onComplete = nullptr;
    if (complete) {
        detail::CompleteTween(s->def, s->state);
        if (fn) fn();
    }
}

void Tweens::Kill(Entity* e, bool complete) {
    if (!e) return;
    auto* r = e->world().GetSystem<TweenRunner>();
    if (!r) return;
    // Size and slot are read anew on each pass, since a hook run by Kill may grow the pool.
    for (size_t i = 0; i < r->slots().size(); ++i) {
        auto& s = r->slots()[i];
        if (s.live && s.state.target.get() == e) Kill(TweenHandle{static_cast<uint32_t>(i), s.generation}, complete);
    }
}

// Counts occupied slots, including tweens that are paused or waiting out a delay.
int Tweens::ActiveCount() {
    World* w = World::CurrentOrNull();
    auto* r = w ? w->GetSystem<TweenRunner>() : nullptr;
    if (!r) return 0;
    int n = 0;
    for (auto& s : r->slots())
        if (s.live) ++n;
    return n;
}

}  // namespace ts

/*
 * Plays the authored tweens of one entity: each entry of `tweens` has its playback state at the
 * same index in states_, and the functions in detail do the animating. OnBuilt reserves room,
 * MakeAll captures the start values once, and Start sets idle autoplay tweens going. After that
 * LateUpdate advances whatever is playing, while the DO calls change the state of the tweens an id
 * selects. Those calls go through ForId, which makes the tweens first if that has not happened
 * yet, so they may come before OnCreate.
 */
#include "platform/anim/TweenPreset.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace ts {

using detail::TweenState;

// Makes tween i if it was never made or has been killed and otherwise leaves it alone, so repeated
// calls keep the captured start values. Returns false only for an index out of range.
bool TweenPreset::Make(size_t i) {
    if (!made_) MakeAll();
    if (i >= states_.size()) return false;
    if (!states_[i].made || states_[i].killed) {
        // The seed depends only on the entity's index and the tween's position, in unsigned
        // arithmetic that may wrap. For entity index 0, tween 0 gets 1 and tween 1 gets 40504.
        const uint32_t seed = entity().id().index * 2654435761u + static_cast<uint32_t>(i) * 40503u + 1;
        detail::MakeTween(tweens[i], states_[i], &entity(), seed);
    }
    return true;
}

void TweenPreset::MakeAll() {
    if (made_) return;
    // Set before the loop because Make calls back here while made_ is false; setting it afterwards
    // would recurse without end.
    made_ = true;
    states_.resize(tweens.size());
    for (size_t i = 0; i < tweens.size(); ++i) Make(i);
}

// Room for every tween's state when built; each tween itself is made (and takes its start values)
// when the entity is first active.
void TweenPreset::OnBuilt() {
    states_.resize(tweens.size());
    for (size_t i = 0; i < tweens.size(); ++i) detail::ReserveTween(tweens[i], states_[i]);
}
void TweenPreset::OnCreate() { MakeAll(); }

void TweenPreset::Start() {
    MakeAll();
    const uint64_t frame = world().time().frameCount;
    // A tween that was already started or killed before this point keeps its state; autoplay
    // touches only idle ones.
    for (size_t i = 0; i < tweens.size(); ++i)
        if (tweens[i].autoplay && !states_[i].killed && states_[i].phase == TweenState::Phase::Idle &&
            !states_[i].playing)
            detail::PlayTween(tweens[i], states_[i], frame);
}

void TweenPreset::LateUpdate() {
    const Time& t = world().time();
    for (size_t i = 0; i < states_.size(); ++i) {
        TweenState& st = states_[i];
        if (!st.playing) continue;
        const TweenDef& def = tweens[i];
        // Passing the frame count lets a tween that was started during this tick hold still until
        // the next one.
        detail::StepTween(def, st, def.realTime ? t.unscaledDeltaTime : t.deltaTime, t.frameCount);
    }
}

template <class F>
void TweenPreset::ForId(std::string_view id, F&& f) {
    // An empty id selects every tween, and a shared id selects each tween that carries it, in list
    // order.
    MakeAll();
    for (size_t i = 0; i < tweens.size(); ++i)
        if (id.empty() || tweens[i].id == id) f(i);
}

static uint64_t FrameOf(const Component& c) { return c.world().time().frameCount; }

void TweenPreset::DOPlay(std::string_view id) {
    ForId(id, [&](size_t i) {
        // A killed tween is made afresh, so without an authored `from` it starts from the target's
        // present value.
        if (states_[i].killed) Make(i);
        detail::PlayTween(tweens[i], states_[i], FrameOf(*this));
    });
}
void TweenPreset::DOPlayForward(std::string_view id) { DOPlay(id); }

void TweenPreset::DORestart(std::string_view id) {
    ForId(id, [&](size_t i) {
        if (states_[i].killed) Make(i);
        detail::RestartTween(tweens[i], states_[i], FrameOf(*this), true);
    });
}

void TweenPreset::DORewind(std::string_view id) {
    ForId(id, [&](size_t i) {
        // A killed tween stays where it stopped; rewinding it would move the target back to the
        // old start.
        if (states_[i].killed) return;
        detail::RewindTween(tweens[i], states_[i]);
    });
}

void TweenPreset::DOSmoothRewind(std::string_view id) {
    ForId(id, [&](size_t i) { detail::PlayBackwardsTween(tweens[i], states_[i], FrameOf(*this)); });
}
void TweenPreset::DOPlayBackwards(std::string_view id) { DOSmoothRewind(id); }

void TweenPreset::DOPause(std::string_view id) {
    ForId(id, [&](size_t i) { detail::PauseTween(states_[i]); });
}

void TweenPreset::DOComplete(std::string_view id) {
    ForId(id, [&](size_t i) { detail::CompleteTween(tweens[i], states_[i]); });
}

void TweenPreset::DOKill(std::string_view id) {
    ForId(id, [&](size_t i) { detail::KillTween(states_[i]); });
}

bool TweenPreset::IsPlaying(std::string_view id) const {
    // Being const, this cannot make the tweens, so the loop is bounded by both lists and finds
    // nothing while states_ is empty.
    for (size_t i = 0; i < tweens.size() && i < states_.size(); ++i)
        if ((id.empty() || tweens[i].id == id) && detail::TweenIsPlaying(states_[i])) return true;
    return false;
}

// True only if at least one tween matches and no match is unfinished: with two tweens sharing an
// id, one complete and one running, the answer is false.
bool TweenPreset::IsComplete(std::string_view id) const {
    bool any = false;
    for (size_t i = 0; i < tweens.size() && i < states_.size(); ++i)
        if (id.empty() || tweens[i].id == id) {
            if (states_[i].phase != TweenState::Phase::Complete) return false;
            any = true;
        }
    return any;
}

// An empty id is no wildcard here: it matches only a tween whose own id is empty.
bool TweenPreset::HasTween(std::string_view id) const {
    for (const auto& t : tweens)
        if (t.id == id) return true;
    return false;
}

// Gives 0 for an unknown id, which looks the same as a tween at the start of a cycle.
float TweenPreset::Elapsed(std::string_view id) const {
    for (size_t i = 0; i < tweens.size() && i < states_.size(); ++i)
        if (tweens[i].id == id) return static_cast<float>(states_[i].t);
    return 0;
}

void TweenPreset::DOPlay() { DOPlay(std::string_view{}); }
void TweenPreset::DORestart() { DORestart(std::string_view{}); }
void TweenPreset::DORewind() { DORewind(std::string_view{}); }
void TweenPreset::DOSmoothRewind() { DOSmoothRewind(std::string_view{}); }
void TweenPreset::DOPlayBackwards() { DOSmoothRewind(std::string_view{}); }
void TweenPreset::DOPause() { DOPause(std::string_view{}); }
void TweenPreset::DOComplete() { DOComplete(std::string_view{}); }
void TweenPreset::DOKill() { DOKill(std::string_view{}); }
bool TweenPreset::IsPlaying() const { return IsPlaying(std::string_view{}); }

void TweenPreset::Describe(Describer<TweenPreset>& d) {
    d.Field("tweens", &TweenPreset::tweens);
    // The casts pick the overload without arguments, since the bare name is ambiguous.
    d.Method("DOPlay", static_cast<void (TweenPreset::*)()>(&TweenPreset::DOPlay));
    d.Method("DORestart", static_cast<void (TweenPreset::*)()>(&TweenPreset::DORestart));
    d.Method("DORewind", static_cast<void (TweenPreset::*)()>(&TweenPreset::DORewind));
    d.Method("DOSmoothRewind", static_cast<void (TweenPreset::*)()>(&TweenPreset::DOSmoothRewind));
    d.Method("DOPlayBackwards", static_cast<void (TweenPreset::*)()>(&TweenPreset::DOPlayBackwards));
    d.Method("DOPause", static_cast<void (TweenPreset::*)()>(&TweenPreset::DOPause));
    d.Method("DOComplete", static_cast<void (TweenPreset::*)()>(&TweenPreset::DOComplete));
    d.Method("DOKill", static_cast<void (TweenPreset::*)()>(&TweenPreset::DOKill));
    d.Method("DOPlayById", &TweenPreset::PlayById);
    d.Method("DORestartById", &TweenPreset::RestartById);
    d.Method("DORewindById", &TweenPreset::RewindById);
    d.Method("DOSmoothRewindById", &TweenPreset::SmoothRewindById);
    d.Method("DOPlayBackwardsById", &TweenPreset::SmoothRewindById);
    d.Method("DOPauseById", &TweenPreset::PauseById);
    d.Method("DOCompleteById", &TweenPreset::CompleteById);
    d.Method("DOKillById", &TweenPreset::KillById);
}

}  // namespace ts

/*
 * Merges the events, activations and tweens into one sorted timeline at creation, then walks it
 * with a cursor as time passes. Play rewinds the clock time_ and the cursor next_, LateUpdate
 * advances the clock, and FireUpTo runs what has come due and moves the cursor. OnCreate has to
 * run before playback, because an empty timeline fires nothing.
 */
#include "platform/anim/CutscenePlayer.h"

#include <algorithm>

#include "platform/anim/TweenPreset.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace ts {

void CutsceneEvent::Describe(StructDescriber<CutsceneEvent>& d) {
    d.Field("time", &CutsceneEvent::time);
    d.Field("call", &CutsceneEvent::call);
}
void CutsceneActivation::Describe(StructDescriber<CutsceneActivation>& d) {
    d.Field("time", &CutsceneActivation::time);
    d.Field("target", &CutsceneActivation::target);
    d.Field("active", &CutsceneActivation::active);
}
void CutsceneTween::Describe(StructDescriber<CutsceneTween>& d) {
    d.Field("time", &CutsceneTween::time);
    d.Field("target", &CutsceneTween::target);
    d.Field("id", &CutsceneTween::id);
    d.Field("action", &CutsceneTween::action);
}

namespace {
// Slack for comparing float entry times with the double clock: 0.1f is slightly above 0.1 and
// would otherwise wait for the next tick.
constexpr double kEps = 1e-6;
}

// Entries hold indices into the three lists as they are now, so a list changed afterwards no
// longer matches the timeline, and a list must not shrink.
void CutscenePlayer::OnCreate() {
    timeline_.clear();
    timeline_.reserve(events.size() + activations.size() + tweens.size());
    for (size_t i = 0; i < events.size(); ++i) timeline_.push_back({events[i].time, 0, static_cast<int>(i)});
    for (size_t i = 0; i < activations.size(); ++i) timeline_.push_back({activations[i].time, 1, static_cast<int>(i)});
    for (size_t i = 0; i < tweens.size(); ++i) timeline_.push_back({tweens[i].time, 2, static_cast<int>(i)});
    // Stability keeps entries of equal time and kind in their listed order.
    std::stable_sort(timeline_.begin(), timeline_.end(), [](const Entry& a, const Entry& b) {
        if (a.time != b.time) return a.time < b.time;
        return a.kind < b.kind;
    });
}

void CutscenePlayer::OnEnable() {
    if (playOnAwake) Play();
}

void CutscenePlayer::OnDisable() {
    playing_ = false;
    paused_ = false;
}

void CutscenePlayer::Play() {
    time_ = 0;
    next_ = 0;
    playing_ = true;
    paused_ = false;
    // Lets LateUpdate add no delta in the frame of the Play call, so playback begins at exactly 0.
    startFrame_ = world().time().frameCount;
}

void CutscenePlayer::Stop() {
    playing_ = false;
    paused_ = false;
}

void CutscenePlayer::Pause() {
    if (playing_) paused_ = true;
}

void CutscenePlayer::Resume() { paused_ = false; }

void CutscenePlayer::Skip() {
    if (!playing_) return;
    playing_ = false;
    paused_ = false;
    for (size_t i = next_; i < timeline_.size(); ++i) {
        const Entry& e = timeline_[i];
        if (e.kind != 1) continue;
        const auto& a = activations[e.index];
        if (Entity* t = a.target.get()) t->SetActive(a.active);
    }
    next_ = timeline_.size();
    time_ = duration;
}

void CutscenePlayer::FireTween(const CutsceneTween& tw) {
    TweenPreset* p = tw.target.get();
    if (!p) return;
    const std::string_view id = tw.id;
    const std::string& a = tw.action;
    // An action that matches none of these names does nothing.
    if (a == "restart") p->DORestart(id);
    else if (a == "play") p->DOPlay(id);
    else if (a == "rewind") p->DORewind(id);
    else if (a == "smoothRewind" || a == "playBackwards") p->DOSmoothRewind(id);
    else if (a == "kill") p->DOKill(id);
    else if (a == "complete") p->DOComplete(id);
    else if (a == "pause") p->DOPause(id);
}

void CutscenePlayer::FireUpTo(double t) {
    while (playing_ && next_ < timeline_.size() && timeline_[next_].time <= t + kEps) {
        // The cursor moves before the entry fires because an invoked method may itself call Play
        // or Skip, which set next_. The loop rechecks playing_, so a Stop from an event holds back
        // the entries behind it.
        const Entry e = timeline_[next_++];
        switch (e.kind) {
            case 0: events[e.index].call.Invoke(); break;
            case 1: {
                const auto& a = activations[e.index];
                if (Entity* target = a.target.get()) target->SetActive(a.active);
                break;
            }
            case 2: FireTween(tweens[e.index]); break;
        }
    }
}

void CutscenePlayer::LateUpdate() {
    if (!playing_ || paused_) return;
    const Time& tm = world().time();
    if (tm.frameCount > startFrame_) time_ += realTime ? tm.unscaledDeltaTime : tm.deltaTime;
    if (time_ + kEps < duration) {
        FireUpTo(time_);
        return;
    }
    // Bounded by duration rather than the clock: with duration 6 and the clock at 6.01, an entry
    // at 6.005 does not fire.
    FireUpTo(duration);
    if (!playing_) return;
    // The overshoot carries into the next pass: 6.01 becomes 0.01, and entries at time 0 fire in
    // this same tick. Subtracting a zero duration would never end, hence the guard.
    if (loop && duration > 0) {
        while (time_ + kEps >= duration) time_ -= duration;
        if (time_ < 0) time_ = 0;
        next_ = 0;
        FireUpTo(time_);
    } else {
        time_ = duration;
        playing_ = false;
    }
}

void CutscenePlayer::Describe(Describer<CutscenePlayer>& d) {
    d.Field("duration", &CutscenePlayer::duration);
    d.Field("playOnAwake", &CutscenePlayer::playOnAwake);
    d.Field("loop", &CutscenePlayer::loop);
    d.Field("realTime", &CutscenePlayer::realTime);
    d.Field("events", &CutscenePlayer::events);
    d.Field("activations", &CutscenePlayer::activations);
    d.Field("tweens", &CutscenePlayer::tweens);
    d.Method("Play", &CutscenePlayer::Play);
    d.Method("Stop", &CutscenePlayer::Stop);
    d.Method("Skip", &CutscenePlayer::Skip);
    d.Method("Pause", &CutscenePlayer::Pause);
    d.Method("Resume", &CutscenePlayer::Resume);
}

}  // namespace ts

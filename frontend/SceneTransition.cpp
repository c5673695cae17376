/*
 * Times scene changes with static state that moves from Idle through Requested, Loading and Built
 * back to Idle. SceneLoader drives the first steps, the system installed here reports the built
 * scene, and the presenter closes the change. The newest entry of the change list is the one being
 * timed, so calls out of order are mostly filtered by checking the state.
 */
#include "frontend/SceneTransition.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace ts {

SceneTransition::State SceneTransition::state_ = SceneTransition::State::Idle;
SceneTransition::Clock::time_point SceneTransition::requestedAt_{};
unsigned long long SceneTransition::requestTick_ = 0;
// Zero also serves as the sign of a headless run, which Built uses to decide who closes the
// change.
unsigned long long SceneTransition::presented_ = 0;
std::vector<SceneChange> SceneTransition::changes_;
unsigned long long SceneTransition::made_ = 0;
unsigned long long SceneTransition::requests_ = 0;

namespace {
double MsSince(SceneTransition::Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(SceneTransition::Clock::now() - t).count();
}
void LogChange(const SceneChange& c) {
    char buf[256];
    if (c.firstFrameMs >= 0)
        std::snprintf(buf, sizeof buf, "scene change %s -> %s: loading screen on screen after %.1f ms, built after %.1f ms, first frame after %.1f ms",
                      c.from.c_str(), c.to.c_str(), c.loadingShownMs, c.builtMs, c.firstFrameMs);
    else
        std::snprintf(buf, sizeof buf, "scene change %s -> %s: built after %.1f ms", c.from.c_str(), c.to.c_str(), c.builtMs);
    Log::Info(buf);
}
}  // namespace

void SceneTransition::Requested(std::string_view from, std::string_view to, unsigned long long tick) {
    state_ = State::Requested;
    requestedAt_ = Clock::now();
    requestTick_ = tick;
    // Dropping the oldest entry shifts the indexes but not the change numbers, because made_ keeps
    // counting.
    if (changes_.size() >= kMaxKept) changes_.erase(changes_.begin());
    changes_.push_back({std::string(from), std::string(to)});
    ++made_;
    ++requests_;
}

bool SceneTransition::ReadyToLoad(unsigned long long tick) {
    // The same tick with a window or without: a window has presented the loading screen by then.
    return state_ == State::Requested && tick > requestTick_;
}

void SceneTransition::Loading() {
    if (state_ == State::Requested) state_ = State::Loading;
}

void SceneTransition::Built() {
    // A scene loaded without a SceneLoader component never reached Loading, so it is not timed.
    if (state_ != State::Loading || changes_.empty()) return;
    changes_.back().builtMs = MsSince(requestedAt_);
    state_ = State::Built;
    // With no frame ever presented, FramePresented will not come to close the change, so it is
    // logged and closed here.
    if (presented_ == 0) {
        LogChange(changes_.back());
        state_ = State::Idle;
    }
}

void SceneTransition::FramePresented() {
    ++presented_;
    // Only the first frame after the request counts; the negative start value marks the figure as
    // not yet taken.
    if (state_ == State::Requested && !changes_.empty() && changes_.back().loadingShownMs < 0)
        changes_.back().loadingShownMs = MsSince(requestedAt_);
    if (state_ != State::Built && state_ != State::Loading) return;
    changes_.back().firstFrameMs = MsSince(requestedAt_);
    state_ = State::Idle;
    LogChange(changes_.back());
}

namespace {
class TransitionSystem : public System {
public:
    void OnSceneLoaded(World&) override { SceneTransition::Built(); }
};
}  // namespace

void InstallSceneTransitions(World& world) {
    if (!world.GetSystem<TransitionSystem>()) world.AddSystem<TransitionSystem>();
}

void SceneTransition::WriteReport(nlohmann::json& out, unsigned long long from) {
    nlohmann::json list = nlohmann::json::array();
    // With 70 changes made and 64 kept, the oldest kept is number 6, so from = 10 starts at index
    // 4 and from = 2 starts at index 0.
    const unsigned long long first = made_ - changes_.size();  // the number of changes_[0]
    for (size_t i = from > first ? static_cast<size_t>(from - first) : 0; i < changes_.size(); ++i)
        list.push_back({{"from", changes_[i].from}, {"to", changes_[i].to}});
    out["sceneChanges"] = std::move(list);
}

void SceneTransition::KeepFirst(unsigned long long n) {
    if (made_ > n) {
        // The newest entries go first. With 70 made, 64 kept and n = 68, two are dropped; with n =
        // 3 the cap of 64 empties the list instead of underflowing its size.
        const unsigned long long drop = std::min<unsigned long long>(made_ - n, changes_.size());
        changes_.resize(changes_.size() - static_cast<size_t>(drop));
        made_ = n;
    }
    state_ = State::Idle;
}

// The counts of requests and presented frames are left alone, since both run for the whole
// process.
void SceneTransition::Reset() {
    state_ = State::Idle;
    changes_.clear();
    made_ = 0;
}

}  // namespace ts

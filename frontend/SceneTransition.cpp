#include "frontend/SceneTransition.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace ts {

SceneTransition::State SceneTransition::state_ = SceneTransition::State::Idle;
SceneTransition::Clock::time_point SceneTransition::requestedAt_{};
unsigned long long SceneTransition::requestTick_ = 0;
unsigned long long SceneTransition::presentedAtRequest_ = 0;
unsigned long long SceneTransition::presented_ = 0;
std::vector<SceneChange> SceneTransition::changes_;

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
    presentedAtRequest_ = presented_;
    if (changes_.size() >= 64) changes_.erase(changes_.begin());
    changes_.push_back({std::string(from), std::string(to)});
}

bool SceneTransition::ReadyToLoad(unsigned long long tick) {
    if (state_ != State::Requested) return false;
    if (presented_ > presentedAtRequest_) {
        if (changes_.back().loadingShownMs < 0) changes_.back().loadingShownMs = MsSince(requestedAt_);
        return true;
    }
    // No window: frames are not presented, one tick with the loading screen up is enough.
    return presented_ == 0 && tick > requestTick_;
}

void SceneTransition::Loading() {
    if (state_ == State::Requested) state_ = State::Loading;
}

void SceneTransition::Built() {
    if (state_ != State::Loading || changes_.empty()) return;
    changes_.back().builtMs = MsSince(requestedAt_);
    state_ = State::Built;
    if (presented_ == 0) {
        LogChange(changes_.back());
        state_ = State::Idle;
    }
}

void SceneTransition::FramePresented() {
    ++presented_;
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

void SceneTransition::WriteReport(nlohmann::json& out) {
    nlohmann::json list = nlohmann::json::array();
    for (const SceneChange& c : changes_)
        list.push_back({{"from", c.from}, {"to", c.to}});
    out["sceneChanges"] = std::move(list);
}

void SceneTransition::KeepFirst(size_t n) {
    if (changes_.size() > n) changes_.resize(n);
    state_ = State::Idle;
}

void SceneTransition::Reset() {
    state_ = State::Idle;
    changes_.clear();
}

}  // namespace ts

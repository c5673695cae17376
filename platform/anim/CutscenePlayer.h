#pragma once
// Plays a timeline: method calls by name, entity activations and tween presets at given times.
//
//   { "type": "CutscenePlayer", "duration": 6, "playOnAwake": true,
//     "events": [ { "time": 3.5, "call": { "target": "/Level/GameManager",
//                   "component": "GameManager", "method": "BossAppear" } } ],
//     "activations": [ { "time": 0, "target": "BossActor", "active": true },
//                      { "time": 5.5, "target": "BossActor", "active": false } ],
//     "tweens": [ { "time": 0.5, "target": "Camera", "id": "1", "action": "restart" } ] }
//
// Fields: duration, playOnAwake (plays each time it is enabled), loop, realTime, events,
// activations, tweens (action: restart | play | rewind | smoothRewind | kill). Entries fire on
// the first tick at or after their time, in time order (events, then activations, then tweens
// when they share a time). At the end it stops by itself (isPlaying turns false) unless it
// loops. Stop() halts where it is; Skip() applies the activations not yet reached (so the scene
// is left as the cutscene would leave it), calls no events and starts no tweens, and stops.

#include <string>
#include <vector>

#include "platform/core/BoundCall.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class TweenPreset;

struct CutsceneEvent {
    static constexpr const char* kStructName = "CutsceneEvent";
    float time = 0;
    BoundCall call;
    static void Describe(StructDescriber<CutsceneEvent>& d);
};

struct CutsceneActivation {
    static constexpr const char* kStructName = "CutsceneActivation";
    float time = 0;
    Ref<Entity> target;
    bool active = true;
    static void Describe(StructDescriber<CutsceneActivation>& d);
};

struct CutsceneTween {
    static constexpr const char* kStructName = "CutsceneTween";
    float time = 0;
    Ref<TweenPreset> target;
    std::string id;       // "" = every tween of the preset
    std::string action = "restart";
    static void Describe(StructDescriber<CutsceneTween>& d);
};

class CutscenePlayer : public Component {
    TS_COMPONENT(CutscenePlayer)
public:
    float duration = 1;
    bool playOnAwake = true;
    bool loop = false;
    bool realTime = false;
    std::vector<CutsceneEvent> events;
    std::vector<CutsceneActivation> activations;
    std::vector<CutsceneTween> tweens;

    void Play();     // from the start
    void Stop();
    void Skip();
    void Pause();
    void Resume();
    bool isPlaying() const { return playing_; }
    float time() const { return static_cast<float>(time_); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    static void Describe(Describer<CutscenePlayer>& d);

private:
    void FireUpTo(double t);
    void FireTween(const CutsceneTween& tw);
    // One timeline in time order: kind 0 event, 1 activation, 2 tween; index into its list.
    struct Entry { float time; int kind; int index; };
    std::vector<Entry> timeline_;
    size_t next_ = 0;
    double time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    uint64_t startFrame_ = 0;
};

}  // namespace ts

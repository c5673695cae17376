#pragma once
// A state machine over animation clips, driven by named triggers (and optional bool and float
// parameters). Each clip is a state: it switches sprites of the entity or its children, drives
// transform curves, and calls methods by name at clip times (animation events).
//
//   { "type": "Animator", "defaultClip": "Idle",
//     "clips": [
//       { "name": "Idle", "loop": true,
//         "sprites": [ { "path": "Body", "fps": 8, "frames": ["tank/idle0", "tank/idle1"] } ] },
//       { "name": "Jump", "length": 0.4,
//         "curves": [ { "path": "Body", "property": "y", "keys": [[0, 0], [0.2, 0.5], [0.4, 0]] },
//                     { "path": "Body", "property": "rotation", "keys": [[0, 0], [0.4, 10]] } ],
//         "events": [ { "time": 0.4, "method": "StopSkill_01" } ] } ],
//     "transitions": [
//       { "from": "*", "to": "Jump", "trigger": "isJump" },
//       { "from": "Jump", "to": "Idle", "onEnd": true },
//       { "from": "Idle", "to": "Run", "conditions": [ { "param": "speed", "op": ">", "value": 1 } ] } ] }
//
// Clip: name, length (0: the last key), loop, speed, sprites (path, fps, frames, or times for
// uneven frames), curves (path, property x | y | rotation | scaleX | scaleY | scale | alpha,
// keys [[time, value]...], interpolation linear | step | smooth), events (time, method, arg,
// component). Curve values are absolute local values. An event calls the method on the first
// component of the animator's entity that declares it (or on `component`).
//
// Transition: from (a clip name, or "*" for any other clip), to, trigger, conditions
// (param, op "true" | "false" | ">" | "<", value), onEnd (taken when the clip's time reaches
// exitTime × length; for a looping clip at the end of a cycle), toSelf (default true: a "*"
// transition also restarts the clip it leads to). Transitions are tried in order, "*" ones
// first; a switch is instant. A trigger stays set until a transition consumes it or it
// is reset.
//
// The animator runs in the late tick (after every Update of the tick), so a trigger set in an
// Update is seen in the same tick. Entering a clip shows its first frame and calls its events at
// time 0 at once; its time advances from the next tick. Enabling the animator (activating its
// entity) starts the default clip again with every parameter cleared.
//
// An animator without events whose clips drive only entities that hold nothing but drawing
// (sprite renderers and the like, no children) changes only the picture: in a world whose frames
// are not drawn (World::framesDrawn) it keeps its clips' time and transitions but poses nothing
// until a frame is drawn.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"

namespace ts {

class Tintable;
class SpriteSwappable;

struct AnimSpriteTrack {
    static constexpr const char* kStructName = "AnimSpriteTrack";
    std::string path;                 // child path ("" or "." = the animator's entity)
    float fps = 12;
    std::vector<std::string> frames;
    std::vector<float> times;         // optional: the start time of each frame
    static void Describe(StructDescriber<AnimSpriteTrack>& d);
};

struct AnimCurve {
    static constexpr const char* kStructName = "AnimCurve";
    std::string path;
    std::string property;             // x, y, rotation, scaleX, scaleY, scale, alpha
    std::vector<Vec2> keys;           // [time, value], in time order
    std::string interpolation = "linear";
    static void Describe(StructDescriber<AnimCurve>& d);
};

struct AnimEvent {
    static constexpr const char* kStructName = "AnimEvent";
    float time = 0;
    std::string method;
    std::string component;            // optional class name
    MethodArg arg;
    static void Describe(StructDescriber<AnimEvent>& d);
};

struct AnimClip {
    static constexpr const char* kStructName = "AnimClip";
    std::string name;
    float length = 0;
    bool loop = false;
    float speed = 1;
    std::vector<AnimSpriteTrack> sprites;
    std::vector<AnimCurve> curves;
    std::vector<AnimEvent> events;
    static void Describe(StructDescriber<AnimClip>& d);
};

struct AnimCondition {
    static constexpr const char* kStructName = "AnimCondition";
    std::string param;
    std::string op = "true";
    float value = 0;
    static void Describe(StructDescriber<AnimCondition>& d);
};

struct AnimTransition {
    static constexpr const char* kStructName = "AnimTransition";
    std::string from;                 // "*" = any state
    std::string to;
    std::string trigger;
    std::vector<AnimCondition> conditions;
    bool onEnd = false;
    float exitTime = 1;
    bool toSelf = true;               // a "*" transition may re-enter the current clip
    static void Describe(StructDescriber<AnimTransition>& d);
};

class Animator : public Component {
    TS_COMPONENT(Animator)
public:
    std::vector<AnimClip> clips;
    std::vector<AnimTransition> transitions;
    std::string defaultClip;          // "" = the first clip
    float speed = 1;
    bool realTime = false;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;
    void SetBool(std::string_view name, bool v);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;
    // Jumps to a clip from its start.
    void Play(std::string_view clip);

    const std::string& currentClip() const;
    bool IsInState(std::string_view clip) const;
    float clipTime() const { return static_cast<float>(time_); }
    float normalizedTime() const;  // cycles: 1.5 = half way through the second cycle

    // The forms that content calls by name.
    void SetTriggerByName(const std::string& name) { SetTrigger(name); }
    void ResetTriggerByName(const std::string& name) { ResetTrigger(name); }
    void PlayByName(const std::string& clip) { Play(clip); }

    void OnBuilt() override;
    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;
    void CatchUpForDrawing() override;

    static void Describe(Describer<Animator>& d);

    // Internal: resolved form of the content.
    struct Param {
        std::string name;
        enum class Kind : uint8_t { Trigger, Bool, Float } kind = Kind::Trigger;
        float value = 0;  // triggers and bools: 0 or 1
    };
    struct SpriteBinding { const AnimSpriteTrack* track; SpriteSwappable* target; int lastFrame; };
    struct CurveBinding { const AnimCurve* curve; Entity* target; Tintable* tint; int prop; int interp; };
    struct EventBinding { const AnimEvent* ev; Component* comp; const MethodDesc* method; };
    struct ClipRuntime {
        float length = 0;
        std::vector<SpriteBinding> sprites;
        std::vector<CurveBinding> curves;
        std::vector<EventBinding> events;
    };
    struct CondRuntime { int param; int op; float value; };
    struct TransitionRuntime {
        int from;      // -1: any
        int to;
        int trigger;   // -1: none
        std::vector<CondRuntime> conds;
        bool onEnd;
        float exitTime;
        bool toSelf;
    };

private:
    int FindParam(std::string_view name) const;
    int FindClip(std::string_view name) const;
    void Enter(int clip);
    void Evaluate(int clip, float t);
    void FireEvents(int clip, float from, float to, bool inclusiveFrom);
    bool Ready(const TransitionRuntime& tr, bool atEnd) const;
    void Take(const TransitionRuntime& tr);
    bool TryTransitions(bool endPass);

    std::vector<Param> params_;
    std::vector<ClipRuntime> runtime_;
    std::vector<TransitionRuntime> trans_;
    int current_ = -1;
    double time_ = 0;      // time within the current cycle
    int cycles_ = 0;
    bool resolved_ = false;
    bool onScreenOnly_ = false;  // every clip only changes the picture
    void Resolve();
    bool OnlyDraws(const Entity* e) const;
    bool Shown() const;  // posed on this tick
    void Pose();
};

}  // namespace ts

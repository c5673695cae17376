#pragma once
// One tween: what it animates (its definition, authored in a TweenPreset or built by code) and
// where it is (its playback state). TweenPreset and the code tweens of Tweens.h share this.
//
// Playback: a tween waits its delay, then runs `duration` seconds per cycle for `loops` cycles
// (-1: forever; yoyo cycles run back). Time is scaled game time unless realTime. A tween started
// during a tick first advances on the next tick, whatever the order of components.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/BoundCall.h"
#include "platform/anim/Ease.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ts {

class Entity;
class AnchoredPositionable;
class Tintable;

enum class TweenKind : uint8_t {
    Move,           // local position (vec2 keeps z, or vec3)
    WorldMove,      // world position
    AnchorMove,     // a UI element's anchored position (falls back to the local position)
    Scale,          // local scale (a number scales both axes)
    Rotate,         // local rotation, degrees
    Fade,           // alpha of the target's Tintable
    Color,          // colour of the target's Tintable
    PunchPosition,  // `to` is the punch: out and back, damped, ending where it started
    PunchScale,
    PunchRotation,
    ShakePosition,  // `to` is the strength per axis: random jitter, damped, ending at the start
    ShakeScale,
    ShakeRotation,
    Path,           // through `points`, at constant speed
};

enum class LoopType : uint8_t { Restart, Yoyo, Incremental };
enum class PathType : uint8_t { Linear, CatmullRom };

// A value of up to four floats: a number, [x, y], [x, y, z], a colour [r, g, b, a] or "#rrggbb".
struct TweenValue {
    float v[4] = {0, 0, 0, 0};
    int n = 0;  // how many were written; 0 = not authored
    bool set() const { return n > 0; }
};

struct TweenDef {
    std::string id;                  // "1", "2", "LeftMove"... several tweens may share one
    TweenKind kind = TweenKind::Move;
    Ref<Entity> target;              // null: the entity of the preset
    TweenValue from;                 // not authored: the target's value when the tween is made
    TweenValue to;
    bool relative = false;           // `to` is added to the start value
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;                   // -1: forever
    LoopType loopType = LoopType::Restart;
    bool autoplay = false;           // plays on the preset's first tick
    bool realTime = false;           // runs in real time: goes on while the time scale is 0
    // punch and shake
    int vibrato = 10;
    float elasticity = 1;
    int axes = 7;                    // which components of a move it drives: x = 1, y = 2, z = 4
    // path
    std::vector<Vec3> points;        // after the start position (relative: offsets from it)
    PathType pathType = PathType::Linear;
    bool closed = false;             // back to the start at the end
    bool orientToPath = false;       // local rotation follows the direction of travel
    // events
    std::vector<BoundCall> onStart;     // each time it starts running forwards from the start
    std::vector<BoundCall> onComplete;  // when the last cycle ends (the path's end event)
    std::vector<BoundCall> onRewind;    // when a backwards run reaches the start
};

template <>
struct FieldCodec<TweenDef> {
    static const char* TypeName() { return "tween"; }
    static void Read(const nlohmann::json& v, TweenDef& out, LoadContext& ctx);
};

namespace detail {

// Playback state of one tween. Everything it needs is allocated when the tween is made.
struct TweenState {
    enum class Phase : uint8_t { Idle, Delay, Running, Complete };
    Phase phase = Phase::Idle;
    bool made = false;      // start values captured
    bool killed = false;
    bool backwards = false;
    bool playing = false;   // advancing (not paused)
    bool delayDone = false; // the delay was waited since the last restart
    int cycle = 0;          // completed cycles
    double t = 0;           // time within the current cycle
    double delayLeft = 0;
    uint64_t startFrame = 0;  // the tick it was (re)started on: it advances from the next one
    Ref<Entity> target;
    AnchoredPositionable* anchor = nullptr;
    Tintable* tint = nullptr;
    float start[4] = {0, 0, 0, 0};
    float end[4] = {0, 0, 0, 0};
    uint32_t seed = 0;
    // path: the points (start first) and the cumulative length at each
    std::vector<Vec3> pathPoints;
    std::vector<float> pathLength;
};

// Captures the start values and builds the path; `owner` is the default target.
void MakeTween(const TweenDef& def, TweenState& st, Entity* owner, uint32_t seed);
// Room for the path MakeTween will build, so that making it later allocates nothing.
void ReserveTween(const TweenDef& def, TweenState& st);
// Writes the value at the current playback position to the target.
void ApplyTween(const TweenDef& def, TweenState& st);
// Advances by dt (already chosen: scaled or real); fires the def's events. Returns false once
// the tween has stopped advancing.
bool StepTween(const TweenDef& def, TweenState& st, float dt, uint64_t frame);
// Playback controls.
void RestartTween(const TweenDef& def, TweenState& st, uint64_t frame, bool withDelay);
void PauseTween(TweenState& st);
void KillTween(TweenState& st);
bool TweenIsPlaying(const TweenState& st);
void PlayTween(const TweenDef& def, TweenState& st, uint64_t frame);
void PlayBackwardsTween(const TweenDef& def, TweenState& st, uint64_t frame);
void RewindTween(const TweenDef& def, TweenState& st);
void CompleteTween(const TweenDef& def, TweenState& st);
float TweenTotalDuration(const TweenDef& def);  // -1 when infinite

}  // namespace detail
}  // namespace ts

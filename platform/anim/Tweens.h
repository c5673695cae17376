#pragma once
// Tweens made by code, for moves that the game computes at run time (a UI page slid by a fixed
// step, a panel shown from a computed place):
//
//   Tweens::AnchorMoveX(rect, rect->localPosition().x + 1340, 0);  // lands at the end of the tick
//   TweenHandle h = Tweens::Scale(button, {1.2f, 1.2f}, 0.25f, Ease::OutBack);
//
// They run in a fixed pool of the world's tween runner, after the late tick; they start from the
// target's value when made and, like preset tweens, first advance on the next tick. A tween of
// duration 0 and no delay lands at once (and calls its onComplete at once). Making a tween of
// the same kind and axes on the same target replaces the older one.

#include <cstdint>
#include <functional>

#include "platform/anim/Tween.h"
#include "platform/core/World.h"

namespace ts {

struct TweenHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: none
    bool valid() const { return generation != 0; }
};

// Options of a code tween.
struct TweenOptions {
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool relative = false;
    std::function<void()> onComplete;  // kept with the tween; called once when it ends
};

class Tweens {
public:
    static TweenHandle Move(Entity* e, Vec3 to, float duration, const TweenOptions& o = {});
    static TweenHandle MoveX(Entity* e, float x, float duration, const TweenOptions& o = {});
    static TweenHandle MoveY(Entity* e, float y, float duration, const TweenOptions& o = {});
    static TweenHandle AnchorMove(Entity* e, Vec2 to, float duration, const TweenOptions& o = {});
    static TweenHandle AnchorMoveX(Entity* e, float x, float duration, const TweenOptions& o = {});
    static TweenHandle AnchorMoveY(Entity* e, float y, float duration, const TweenOptions& o = {});
    static TweenHandle Scale(Entity* e, Vec2 to, float duration, const TweenOptions& o = {});
    static TweenHandle Rotate(Entity* e, float deg, float duration, const TweenOptions& o = {});
    static TweenHandle Fade(Entity* e, float alpha, float duration, const TweenOptions& o = {});
    static TweenHandle Tint(Entity* e, Color to, float duration, const TweenOptions& o = {});

    static bool IsPlaying(TweenHandle h);
    static void Kill(TweenHandle h, bool complete = false);
    // Every code tween of this entity.
    static void Kill(Entity* e, bool complete = false);
    static int ActiveCount();
};

// The world's runner of code tweens (added to the world on first use).
class TweenRunner : public System {
public:
    static constexpr size_t kCapacity = 256;
    TweenRunner();
    static TweenRunner& Of(World& w);
    void AfterLateTick(World& w) override;
    void OnEntityDestroyed(Entity& e) override;

    struct Slot {
        TweenDef def;
        detail::TweenState state;
        std::function<void()> onComplete;
        uint32_t generation = 1;
        bool live = false;
    };
    TweenHandle Add(Entity* e, TweenKind kind, const float to[4], int axes, float duration,
                    const TweenOptions& o);
    Slot* Get(TweenHandle h);
    std::vector<Slot>& slots() { return slots_; }

private:
    std::vector<Slot> slots_;
    size_t liveEnd_ = 0;  // no slot from here on is live: a tick looks at the busy front only
};

}  // namespace ts

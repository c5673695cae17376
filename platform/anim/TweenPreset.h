#pragma once
// The authored tweens of one entity, played, restarted, rewound and killed by id.
//
//   { "type": "TweenPreset", "tweens": [
//       { "id": "1", "kind": "scale", "from": 0, "to": 1, "duration": 0.3, "ease": "outBack" },
//       { "id": "2", "kind": "fade", "to": 0, "duration": 0.2, "delay": 1,
//         "onComplete": [ { "method": "SetActive", "arg": false } ] },
//       { "id": "LeftMove", "kind": "anchorMove", "to": [-1340, 0], "relative": true,
//         "duration": 0.5, "ease": "inOutQuad" },
//       { "id": "Ring", "kind": "path", "points": [[3, 4], [6, 0]], "pathType": "catmullRom",
//         "duration": 2, "ease": "linear", "onComplete": [ { "target": "..",
//         "component": "RingTrackBehavior", "method": "ExitRingTrack" } ] } ] }
//
// Fields of a tween: id, kind (move, worldMove, anchorMove, scale, rotate, fade, color,
// punchPosition, punchScale, punchRotation, shakePosition, shakeScale, shakeRotation, path),
// target, from, to, relative, duration, delay, ease, loops, loopType (restart, yoyo,
// incremental), autoplay, realTime, vibrato, elasticity, points, pathType (linear,
// catmullRom), closed, orientToPath, onStart, onComplete, onRewind.
//
// A tween captures its start values (the target's current value, or `from`) when the preset is
// created; a restart goes back to them. Restart waits the delay again; a smooth rewind plays
// backwards to the start without a delay; a kill stops the tween where it is (playing it again
// makes it afresh from the target's value then). The calls without an id act on every tween.

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Tween.h"
#include "platform/core/Component.h"

namespace ts {

class TweenPreset : public Component {
    TS_COMPONENT(TweenPreset)
public:
    std::vector<TweenDef> tweens;

    // By id (every tween with that id).
    void DOPlay(std::string_view id);           // resume or start forwards
    void DORestart(std::string_view id);        // from its start, with its delay
    void DORewind(std::string_view id);         // jump to the start and hold
    void DOSmoothRewind(std::string_view id);   // play backwards to the start
    void DOPlayBackwards(std::string_view id);  // same as a smooth rewind
    void DOPlayForward(std::string_view id);    // same as DOPlay
    void DOPause(std::string_view id);
    void DOComplete(std::string_view id);       // jump to the end (fires onComplete)
    void DOKill(std::string_view id);
    bool IsPlaying(std::string_view id) const;  // waiting its delay or running
    bool IsComplete(std::string_view id) const;
    bool HasTween(std::string_view id) const;
    // Every tween.
    void DOPlay();
    void DORestart();
    void DORewind();
    void DOSmoothRewind();
    void DOPlayBackwards();
    void DOPause();
    void DOComplete();
    void DOKill();
    bool IsPlaying() const;

    // Playback position of the first tween with the id: seconds into the current cycle.
    float Elapsed(std::string_view id) const;

    // The by-id forms that content calls by name ("DORestartById" with "arg": "1").
    void PlayById(const std::string& id) { DOPlay(id); }
    void RestartById(const std::string& id) { DORestart(id); }
    void RewindById(const std::string& id) { DORewind(id); }
    void SmoothRewindById(const std::string& id) { DOSmoothRewind(id); }
    void PauseById(const std::string& id) { DOPause(id); }
    void CompleteById(const std::string& id) { DOComplete(id); }
    void KillById(const std::string& id) { DOKill(id); }

    void OnBuilt() override;
    void OnCreate() override;
    void Start() override;
    void LateUpdate() override;

    static void Describe(Describer<TweenPreset>& d);

private:
    template <class F>
    void ForId(std::string_view id, F&& f);
    void MakeAll();
    bool Make(size_t i);
    std::vector<detail::TweenState> states_;
    bool made_ = false;
};

}  // namespace ts

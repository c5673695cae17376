#pragma once
// On every segment: announces the segment's enemy spawn points each time the segment comes
// into the main camera's view, so the roaming enemy pool can drop enemies on it.
//
// The spawn points are the descendants of the segment's first child (the child itself is only
// their holder). The segment's own SpriteRenderer decides visibility, so its bounds should
// cover the segment.

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class SpriteRenderer;

using SpawnPointList = std::vector<Ref<Entity>>;

// A multicast event over a list of spawn points. Listeners subscribe under a key (usually
// themselves) and unsubscribe with the same key; unsubscribing while the event runs is safe.
class DynamicObstacleDelegate {
public:
    using Handler = std::function<void(const SpawnPointList&)>;

    void Subscribe(const void* key, Handler handler);
    void Unsubscribe(const void* key);
    bool empty() const { return count_ == 0; }
    int count() const { return count_; }
    void Invoke(const SpawnPointList& points);

private:
    struct Entry {
        const void* key;
        Handler handler;
    };
    std::vector<Entry> entries_;
    int count_ = 0;
    int depth_ = 0;  // nested Invoke calls; removals are compacted when the last one returns
};

class SegmentHandler : public Component {
    TS_COMPONENT(SegmentHandler)
public:
    static DynamicObstacleDelegate DogReposition;

    Ref<SpriteRenderer> _renderer;
    SpawnPointList dogSpawnArray;   // the first child, then its active descendants
    SpawnPointList dogSpawnPoints;  // dogSpawnArray without the first child
    bool initiated = false;

    void Start() override;
    void Update() override;

    // Makes room for the spawn points before the segment first runs, so that a pooled copy's
    // first outing (and every later one) fills its lists without allocating.
    void ReserveSpawnPoints();

    static void Describe(Describer<SegmentHandler>& d);
};

}  // namespace ts

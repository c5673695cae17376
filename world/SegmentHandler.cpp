/*
 * Tells subscribers where a segment's spawn points are when its sprite comes into the main
 * camera's view. Start gathers the active entities under the first child, and Update passes them
 * to the shared DogReposition delegate once per appearance. The delegate lets handlers unsubscribe
 * during a call by blanking their entries and erasing them after the outermost Invoke.
 */
#include "world/SegmentHandler.h"

#include "platform/core/ContentLoader.h"

#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace ts {

DynamicObstacleDelegate SegmentHandler::DogReposition;

void DynamicObstacleDelegate::Subscribe(const void* key, Handler handler) {
    // A key has at most one live handler: subscribing again replaces it and leaves count_ alone. A
    // blanked entry is passed over, so its key gets a new entry at the end.
    for (Entry& e : entries_)
        if (e.key == key && e.handler) {
            e.handler = std::move(handler);
            return;
        }
    entries_.push_back({key, std::move(handler)});
    ++count_;
}

void DynamicObstacleDelegate::Unsubscribe(const void* key) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].key != key || !entries_[i].handler) continue;
        // Lowered at once, even when the entry itself stays until compaction, so empty() and
        // count() speak of live handlers only.
        --count_;
        if (depth_ > 0) {
            entries_[i].handler = nullptr;  // compacted after the running Invoke
        } else {
            entries_.erase(entries_.begin() + static_cast<long>(i));
        }
        return;
    }
}

void DynamicObstacleDelegate::Invoke(const SpawnPointList& points) {
    ++depth_;
    // Handlers subscribed during the call are not called this time.
    const size_t n = entries_.size();
    // Goes by index because a handler may subscribe and make the vector reallocate. Entries are
    // not erased while depth_ is above zero, so n stays in range.
    for (size_t i = 0; i < n; ++i)
        if (entries_[i].handler) entries_[i].handler(points);
    // Only the outermost call compacts; erasing in a nested one would shift the entries under the
    // outer loop.
    if (--depth_ == 0)
        std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
}

void SegmentHandler::Describe(Describer<SegmentHandler>& d) {
    d.Field("_renderer", &SegmentHandler::_renderer);
}

namespace {
// Adds a parent before its children, which puts the holder at index 0. An inactive entity leaves
// out its whole subtree.
void CollectActive(Entity* e, SpawnPointList& out) {
    if (!e->activeInHierarchy()) return;
    out.emplace_back(e);
    for (Entity* c : e->children()) CollectActive(c, out);
}

// Counts inactive entities too, so the result is an upper bound on what CollectActive can gather.
size_t CountTree(const Entity* e) {
    size_t n = 1;
    for (const Entity* c : e->children()) n += CountTree(c);
    return n;
}
}  // namespace

void SegmentHandler::ReserveSpawnPoints() {
    if (entity().children().empty()) return;
    const size_t n = CountTree(entity().children().front());
    dogSpawnArray.reserve(n);
    dogSpawnPoints.reserve(n);
}

void SegmentHandler::Start() {
    if (!_renderer) _renderer = GetComponent<SpriteRenderer>();
    initiated = false;
    // Start runs again each time a pooled copy is handed out: the lists are made afresh.
    dogSpawnArray.clear();
    dogSpawnPoints.clear();
    if (!entity().children().empty()) CollectActive(entity().children().front(), dogSpawnArray);
    // Starts at 1 to skip the holder; if the holder is inactive, both lists stay empty.
    for (size_t i = 1; i < dogSpawnArray.size(); ++i) dogSpawnPoints.push_back(dogSpawnArray[i]);
}

void SegmentHandler::Update() {
    SpriteRenderer* r = _renderer.get();
    Camera* cam = Camera::main();
    bool visible = r && cam && RendererExtensions::IsVisibleFrom(*r, *cam);
    // initiated holds back repeats while the sprite stays in view; losing sight of it, or having
    // no camera, arms the next announcement.
    if (visible && !initiated) {
        if (!DogReposition.empty()) DogReposition.Invoke(dogSpawnPoints);
        initiated = true;
    } else if (!visible && initiated) {
        initiated = false;
    }
}

}  // namespace ts

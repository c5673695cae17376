/*
 * Owns the entities of the running game and drives them tick by tick: clock, systems, starts,
 * fixed physics steps, updates, sequences, scheduled calls, late updates, destruction and last a
 * scene change. Destruction has two stages: entities are marked and listed, and Sweep later runs
 * their hooks and frees them, normally once the walks of a tick or activation are over. The flags
 * inTick_, busy_, sweeping_ and inSequences_ tell which walk is under way and so what must be put
 * off. Components sit in per-hook lists sorted by creation order, which can change while they are
 * visited.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Actions.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Log.h"

namespace ts {

World* World::current_ = nullptr;

World::World(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {
    current_ = this;
    content_ = std::make_unique<ContentLoader>(*this, contentDir_);
    slots_.reserve(4096);
    allEntities_.reserve(4096);
    // Each list has its own bit in a component's hookLists_, so membership is known without a
    // search: a component in the update and fixed-update lists holds 1 | 4 = 5.
    updaters_.hook = kHookUpdate;
    updaters_.bit = 1;
    lateUpdaters_.hook = kHookLateUpdate;
    lateUpdaters_.bit = 2;
    fixedUpdaters_.hook = kHookFixedUpdate;
    fixedUpdaters_.bit = 4;
    updaters_.items.reserve(1024);
    lateUpdaters_.items.reserve(256);
    fixedUpdaters_.items.reserve(256);
    startQueue_.reserve(1024);
    sequences_.reserve(256);
    newSequences_.reserve(64);
    detail::ReserveSequenceFrames();
    scheduled_.reserve(256);
    newScheduled_.reserve(64);
    destroyQueue_.reserve(256);
    sweepList_.reserve(256);
    destroyScratch_.reserve(256);
    sweepScratchStarts_.reserve(1024);
    // Room at the top for what a fight leaves lying in the scene (corpses, death effects), so
    // that a kill never grows the list.
    roots_.reserve(1024);
}

World::~World() {
    // Everything is destroyed with its hooks, as on a scene unload.
    for (Entity* e : allEntities_)
        if (e && !e->parent_ && !e->destroyPending_) {
            // Only roots are listed, since DestroyTree takes the children along. Roots already
            // pending were put on the sweep list when they were marked.
            e->destroyPending_ = true;
            sweepList_.push_back(e);
        }
    Sweep();
    // Systems go after the sweep because DestroyTree still calls OnEntityDestroyed on each of
    // them.
    for (auto& s : systems_) s.reset();
    systems_.clear();
    // A world made later has taken over current_ and must keep it.
    if (current_ == this) current_ = nullptr;
}

// Needs a living world, as it dereferences current_; CurrentOrNull is for callers that may run
// without one.
World& World::Current() { return *current_; }
World* World::CurrentOrNull() { return current_; }

// ---- entities ------------------------------------------------------------------------------

Entity* World::CreateEntity(std::string name, Entity* parent) {
    auto* e = new Entity(*this, std::move(name));
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].entity = e;
    // The generation tells apart entities that used the same slot in turn: DestroyTree raises it,
    // so an id kept from the earlier one fails IsAlive.
    e->id_ = {index, slots_[index].generation};
    // Serials run from 1 again after each scene load, which leaves 0 free to mean no entity in
    // FindBySerial. The load number is stored with it to keep them distinct.
    e->serial_ = ++madeSinceLoad_;
    e->madeInLoad_ = loads_;
    ++liveCount_;
    e->allIndex_ = allEntities_.size();
    allEntities_.push_back(e);
    if (parent) {
        e->parent_ = parent;
        parent->children_.push_back(e);
    }
    // Created by code: live at once. The loader builds trees first and activates them whole.
    if (!parent || parent->inWorld_) {
        // While the loader is building, or when the parent is not in the world yet, the entity
        // stays inert until ActivateTrees reaches it with its whole tree.
        if (!content_ || !content_->building()) ActivateTree(e);
    }
    return e;
}

// The search keeps roots_ free of duplicates when a tree that is already listed is activated
// again.
void World::AdoptRoot(Entity* e) {
    if (std::find(roots_.begin(), roots_.end(), e) == roots_.end()) roots_.push_back(e);
}

void World::DetachRoot(Entity* e) {
    auto it = std::find(roots_.begin(), roots_.end(), e);
    if (it != roots_.end()) roots_.erase(it);
}

void World::ActivateTree(Entity* root) { ActivateTrees(&root, 1); }

void World::ActivateTrees(Entity* const* roots, size_t count) {
    // Hooks that run here (OnCreate, OnEnable) may destroy entities; they are swept afterwards,
    // never under the feet of the activation.
    ++busy_;
    // Every entity of the batch joins the world before any hook runs, so a component created
    // first can already find the ones its scene lists after it.
    std::vector<Entity*> tree;
    for (size_t i = 0; i < count; ++i) CollectTree(roots[i], tree);
    for (Entity* e : tree) {
        e->inWorld_ = true;
        e->activeInHierarchy_ = false;
    }
    // The inner loop goes by index and reads the size afresh, so an OnBuilt that adds a component
    // to its entity neither breaks the walk nor leaves the new one unbuilt.
    for (Entity* e : tree)
        for (size_t i = 0; i < e->components_.size(); ++i) BuildComponent(e->components_[i].get());
    for (size_t i = 0; i < count; ++i)
        if (!roots[i]->parent_) AdoptRoot(roots[i]);
    for (size_t i = 0; i < count; ++i) {
        Entity* r = roots[i];
        // A hook of an earlier root in the batch may have destroyed this one. Its memory is still
        // valid here because busy_ holds back the sweep in Destroy.
        if (r->destroyPending_) continue;
        r->PropagateActive(r->parent_ ? r->parent_->activeInHierarchy_ : true);
    }
    --busy_;
    // Only the outermost activation sweeps; inside a tick the sweep at the end of Tick does it.
    if (busy_ == 0 && !inTick_) Sweep();
}

// Parents come before their children in the result, which is also the order in which DestroyTree
// runs the hooks.
void World::CollectTree(Entity* e, std::vector<Entity*>& out) {
    out.push_back(e);
    for (Entity* c : e->children_) CollectTree(c, out);
}

Entity* World::Instantiate(std::string_view templateName, Vec3 position, float rotation, Entity* parent) {
    Entity* e = content_->BuildTemplate(templateName, parent);
    // Placed before activation, so OnCreate and OnEnable already see the entity where it belongs.
    e->SetPosition(position);
    e->SetRotation(rotation);
    ActivateTree(e);
    return e;
}

void World::Destroy(Entity* e, float delay) {
    if (!e || e->destroyPending_) return;
    if (delay > 0) {
        // The shortest delay wins: 3 s followed by 1 s gives 1 s, while 1 s followed by 3 s
        // changes nothing. A negative destroyDelay_ means not queued yet, so the entity enters the
        // queue once.
        if (e->destroyDelay_ < 0 || delay < e->destroyDelay_) {
            if (e->destroyDelay_ < 0) destroyQueue_.push_back(e);
            e->destroyDelay_ = delay;
        }
        return;
    }
    e->destroyPending_ = true;
    sweepList_.push_back(e);
    // Outside a tick, activation or sweep the entity is gone when this returns. Otherwise it stays
    // in memory, marked, until the sweep gets to it.
    if (!inTick_ && !sweeping_ && busy_ == 0) Sweep();
}

void World::DontDestroyOnLoad(Entity* e) {
    while (e->parent_) e = e->parent_;
    // The flag goes on the topmost ancestor because DoLoadScene looks at roots only; the whole
    // tree therefore survives the load.
    e->persistent_ = true;
}

// An entity marked for destruction still counts as alive until the sweep empties its slot.
bool World::IsAlive(EntityId id) const {
    return id.index < slots_.size() && slots_[id.index].generation == id.generation && slots_[id.index].entity;
}

Entity* World::Get(EntityId id) const { return IsAlive(id) ? slots_[id.index].entity : nullptr; }

Entity* World::FindWithTag(std::string_view tag) const {
    TagId t = TagNames::Find(tag);
    // Returning here keeps an unknown tag from matching every untagged entity. Otherwise the
    // oldest active match is found, as allEntities_ stays in creation order.
    if (t == kUntagged) return nullptr;
    for (Entity* e : allEntities_)
        if (e && e->inWorld_ && !e->destroyPending_ && e->activeInHierarchy_ && e->tag_ == t) return e;
    return nullptr;
}

// Appends to out without clearing it, so results of several tags can be gathered in one list.
void World::FindAllWithTag(std::string_view tag, std::vector<Entity*>& out) const {
    TagId t = TagNames::Find(tag);
    if (t == kUntagged) return;
    for (Entity* e : allEntities_)
        if (e && e->inWorld_ && !e->destroyPending_ && e->activeInHierarchy_ && e->tag_ == t) out.push_back(e);
}

Entity* World::FindByName(std::string_view name, bool includeInactive) const {
    for (Entity* e : allEntities_)
        if (e && e->inWorld_ && !e->destroyPending_ && (includeInactive || e->activeInHierarchy_) && e->name_ == name)
            return e;
    return nullptr;
}

// A persistent entity from an earlier load can carry the same serial as one of the current scene;
// comparing madeInLoad_ with loads_ rules it out.
Entity* World::FindBySerial(uint32_t serial) const {
    if (serial == 0) return nullptr;
    for (Entity* e : allEntities_)
        if (e && e->serial_ == serial && e->madeInLoad_ == loads_ && e->inWorld_ && !e->destroyPending_) return e;
    return nullptr;
}

// ---- component hooks -----------------------------------------------------------------------

void World::BuildComponent(Component* c) {
    if (c->built_ || c->destroyed_) return;
    // Set before the hook, so a nested call for the same component does nothing.
    c->built_ = true;
    c->OnBuilt();
}

void World::CreateComponentHooks(Component* c) {
    if (c->created_) return;
    BuildComponent(c);
    c->created_ = true;
    // Handed out once and rising, this number fixes the component's place in the hook lists for
    // good, however often it is disabled and enabled.
    c->hookOrder_ = ++hookOrder_;
    // A component enabled before its creation could not join then, as it had no order number;
    // OnComponentEnabled leaves that case to this line.
    if (c->enabledCalled_) JoinHookLists(c);
    c->OnCreate();
}

void World::JoinHookLists(Component* c) {
    const uint32_t h = c->Desc().hooks;
    if ((h & kHookUpdate) && !c->updatePaused_) JoinHookList(updaters_, c);
    if (h & kHookLateUpdate) JoinHookList(lateUpdaters_, c);
    if (h & kHookFixedUpdate) JoinHookList(fixedUpdaters_, c);
}

void World::JoinHookList(HookList& list, Component* c) {
    if (c->hookLists_ & list.bit) return;  // still there from its last time enabled
    c->hookLists_ |= list.bit;
    auto& v = list.items;
    // With orders 3, 7 and 9 in the list, order 8 goes to position 2. If 9 is being visited
    // (cursor 2), the cursor moves to 3 below; without that, 9 would be visited a second time.
    auto at = std::upper_bound(v.begin(), v.end(), c->hookOrder_,
                               [](uint64_t order, const HookList::Item& x) { return order < x.order; });
    const size_t pos = static_cast<size_t>(at - v.begin());
    v.insert(at, {c->hookOrder_, c});
    // Joined behind the item being visited: that item moved one place on.
    if (list.iterating && pos <= list.cursor) ++list.cursor;
}

// Packs the list in place and keeps its order. It must not run during a visit, since moving items
// would put the cursor on the wrong one. Clearing the bit of a component that leaves is what lets
// JoinHookList insert it again later.
void World::TidyHookList(HookList& list) {
    if (!list.untidy || list.iterating) return;
    list.untidy = false;
    auto& v = list.items;
    size_t kept = 0;
    for (const HookList::Item& item : v) {
        Component* c = item.c;
        if (!c) continue;
        if (c->enabledCalled_ && !c->destroyed_ && !(c->updatePaused_ && list.hook == kHookUpdate)) {
            v[kept++] = item;
        } else {
            c->hookLists_ &= static_cast<uint8_t>(~list.bit);
        }
    }
    v.resize(kept);
}

void World::OnComponentEnabled(Component* c) {
    if (c->destroyed_ || c->enabledCalled_) return;
    c->enabledCalled_ = true;
    if (c->created_) JoinHookLists(c);
    // A component starts once in its life. startPending_ prevents a second queue entry when it is
    // switched off and on again before the next RunStarts.
    if (!c->started_ && !c->startPending_) {
        c->startPending_ = true;
        startQueue_.push_back(c);
    }
    c->OnEnable();
}

void World::UpdatePauseChanged(Component* c) {
    if (!(c->Desc().hooks & kHookUpdate)) return;
    if (c->updatePaused_) {
        // The component may remain in the list for a while, but ForEachHook checks updatePaused_
        // itself, so the pause takes effect at once.
        if (c->hookLists_ & updaters_.bit) updaters_.untidy = true;  // it leaves when the list is tidied
    } else if (c->enabledCalled_ && c->created_) {
        JoinHookList(updaters_, c);
    }
}

void World::OnComponentDisabled(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    // It leaves the hook lists when they are next tidied.
    if (c->hookLists_ & updaters_.bit) updaters_.untidy = true;
    if (c->hookLists_ & lateUpdaters_.bit) lateUpdaters_.untidy = true;
    if (c->hookLists_ & fixedUpdaters_.bit) fixedUpdaters_.untidy = true;
    c->OnDisable();
    // Disabling just the component lets its sequences run on; they end only when its entity is
    // inactive too.
    if (!c->entity_->activeInHierarchy_) StopSequences(c);
}

// ---- the tick ------------------------------------------------------------------------------

bool World::Running(const Component* c) {
    // Requiring started_ guarantees that no update hook runs before Start.
    return c && c->started_ && !c->destroyed_ && c->enabled_ && c->entity_->activeInHierarchy_;
}

template <class F>
void World::ForEachHook(HookList& list, F&& f) {
    TidyHookList(list);
    // Components enabled during the visit join in creation order: one that was created (and
    // started) before it and joins ahead of the cursor is visited this time, as are all those
    // that were in the list; one created during it has not started.
    list.iterating = true;
    for (list.cursor = 0; list.cursor < list.items.size(); ++list.cursor) {
        // Running is asked at the moment of the visit, so a component switched off by an earlier
        // one in the same pass is skipped. The entry is null if its component was freed during the
        // pass.
        Component* c = list.items[list.cursor].c;
        if (Running(c) && !(c->updatePaused_ && list.hook == kHookUpdate)) f(c);
    }
    list.iterating = false;
}

void World::Tick() {
    inTick_ = true;
    // At 50 ticks a second and a time scale of 0.5 this gives 0.02 s unscaled and 0.01 s scaled.
    // With a scale of 0 only the real clock moves on.
    time_.unscaledDeltaTime = time_.TickSeconds();
    time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += time_.unscaledDeltaTime;
    ++time_.frameCount;

    Actions::SetFrame(time_.frameCount);
    // Systems come before all component hooks but after the clock, so what they feed in belongs to
    // the new frame number and is seen by this tick's updates.
    for (auto& s : systems_) s->BeforeTick(*this);
    RunStarts();
    RunPhysics();
    ForEachHook(updaters_, [](Component* c) { c->Update(); });
    RunSequences();
    RunScheduled();
    ForEachHook(lateUpdaters_, [](Component* c) { c->LateUpdate(); });
    for (auto& s : systems_) s->AfterLateTick(*this);

    // Delayed destroys count down in scaled time.
    for (size_t i = 0; i < destroyQueue_.size();) {
        Entity* e = destroyQueue_[i];
        e->destroyDelay_ -= time_.deltaTime;
        if (e->destroyPending_ || e->destroyDelay_ <= 0) {
            if (!e->destroyPending_) {
                e->destroyPending_ = true;
                sweepList_.push_back(e);
            }
            // The last item fills the gap, so i stays put and that item is checked next. The order
            // of the queue does not matter.
            destroyQueue_[i] = destroyQueue_.back();
            destroyQueue_.pop_back();
        } else {
            ++i;
        }
    }
    Sweep();
    inTick_ = false;

    if (!pendingScene_.empty()) {
        std::string name;
        // Emptied before loading, so that a scene requested during this load is not lost; it stays
        // pending until the next tick ends.
        name.swap(pendingScene_);
        DoLoadScene(name);
    }
}

void World::CatchUpForDrawing() {
    if (framesDrawn_ || caughtUpFrame_ == time_.frameCount) return;
    // Recorded first, so drawing several times in one tick catches up once.
    caughtUpFrame_ = time_.frameCount;
    for (auto& s : systems_) s->CatchUpForDrawing(*this);
    // A frame may be drawn from inside a hook (a capture asked for in an Update): the lists are
    // walked without their cursors, and a catch-up only places and tints what it draws.
    for (HookList* list : {&updaters_, &lateUpdaters_})
        for (size_t i = 0; i < list->items.size(); ++i) {
            // A component with both hooks is in both lists and gets the call from each, so its
            // catch-up must bear being repeated.
            Component* c = list->items[i].c;
            if (Running(c)) c->CatchUpForDrawing();
        }
}

void World::RunFrames(uint64_t frames) {
    for (uint64_t i = 0; i < frames; ++i) Tick();
}

void World::RunStarts() {
    if (startQueue_.empty()) return;
    // Starts may enable more components; those start on the next tick.
    std::swap(startQueue_, sweepScratchStarts_);
    for (Component* c : sweepScratchStarts_) {
        // Cleared even if the component turns out to be inactive: it then drops out of the queue,
        // and enabling it again queues it afresh.
        c->startPending_ = false;
        if (c->destroyed_ || c->started_) continue;
        if (c->enabled_ && c->entity_->activeInHierarchy_) {
            c->started_ = true;
            c->Start();
        }
    }
    sweepScratchStarts_.clear();
}

void World::RunPhysics() {
    physicsAccumulator_ += static_cast<double>(time_.deltaTime);
    // A small tolerance keeps 300 ticks of 1/300 s from drifting past a step.
    constexpr double kEps = 1e-7;
    // Scaled time is saved up and spent in steps of 0.02 s. At 300 ticks a second, one step runs
    // every sixth tick; at 30, successive ticks run 1, 2 and 2 steps. A time scale of 0 adds
    // nothing, so physics stands still.
    while (physicsAccumulator_ + kEps >= Time::kFixedDelta) {
        physicsAccumulator_ -= Time::kFixedDelta;
        // A step taken thanks to the tolerance can leave a tiny negative rest.
        if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;
        float saved = time_.deltaTime;
        // Fixed-step code reads the step length from deltaTime; the frame's own value is put back
        // for the updates that follow.
        time_.deltaTime = Time::kFixedDelta;
        time_.inFixedStep = true;
        ForEachHook(fixedUpdaters_, [](Component* c) { c->FixedUpdate(); });
        for (auto& s : systems_) s->PhysicsStep(*this, Time::kFixedDelta);
        time_.inFixedStep = false;
        time_.deltaTime = saved;
    }
}

// ---- sequences and scheduled calls ---------------------------------------------------------

void World::StartSequence(Component* owner, Sequence seq) {
    if (seq.Done()) return;  // finished without waiting
    RunningSequence rs{owner, std::move(seq)};
    // A sequence started in an Update reaches RunSequences in the same tick; the stamp keeps that
    // tick from counting towards its wait.
    rs.seq.handle.promise().wait.setFrame = time_.frameCount;
    // During a walk new sequences wait in a second list, so the vector being walked does not grow
    // and move its elements.
    if (inSequences_) newSequences_.push_back(std::move(rs));
    else sequences_.push_back(std::move(rs));
}

// Clearing the owner is enough to stop a sequence. Erasing destroys its coroutine, which must not
// happen while it may be the one running, so during a walk that is left to RunSequences.
void World::StopSequences(Component* owner) {
    for (auto& rs : sequences_)
        if (rs.owner == owner) rs.owner = nullptr;
    for (auto& rs : newSequences_)
        if (rs.owner == owner) rs.owner = nullptr;
    if (!inSequences_) {
        sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                        [](const RunningSequence& r) { return r.owner == nullptr; }),
                         sequences_.end());
    }
}

size_t World::RunningSequenceCount() const {
    size_t n = 0;
    for (auto& rs : sequences_)
        if (rs.owner && !rs.seq.Done()) ++n;
    return n + newSequences_.size();
}

void World::RunSequences() {
    inSequences_ = true;
    const uint64_t frame = time_.frameCount;
    for (size_t i = 0, n = sequences_.size(); i < n; ++i) {
        RunningSequence& rs = sequences_[i];
        if (!rs.owner || rs.seq.Done()) continue;
        // An inactive entity ends its sequences for good; they do not resume when it becomes
        // active again.
        if (!rs.owner->entity_->activeInHierarchy_) { rs.owner = nullptr; continue; }
        SequenceWait& w = rs.seq.handle.promise().wait;
        if (w.setFrame >= frame) continue;  // waits count from the tick after they began
        bool ready = false;
        switch (w.kind) {
            case SequenceWait::Kind::None: ready = true; break;
            case SequenceWait::Kind::Scaled:
                // Wait(0.01) at 300 ticks a second is over on the third tick after it began. The
                // tolerance absorbs rounding that could otherwise cost a fourth.
                w.remaining -= time_.deltaTime;
                ready = w.remaining <= 1e-6f;
                break;
            case SequenceWait::Kind::Real:
                w.remaining -= time_.unscaledDeltaTime;
                ready = w.remaining <= 1e-6f;
                break;
            case SequenceWait::Kind::Frames: ready = --w.frames <= 0; break;
            // The condition is polled once a tick, and an empty one counts as met.
            case SequenceWait::Kind::Until: ready = !w.until || w.until(); break;
        }
        if (!ready) continue;
        w.kind = SequenceWait::Kind::None;
        rs.seq.handle.resume();
        // `rs` may have moved if a sequence started another: re-fetch.
        RunningSequence& after = sequences_[i];
        // A new co_await has replaced the whole wait, with setFrame at 0, so the current tick is
        // stamped on it here.
        if (!after.seq.Done()) after.seq.handle.promise().wait.setFrame = frame;
    }
    inSequences_ = false;
    // A finished coroutine stays suspended at its end and keeps its frame; erasing the entry is
    // what frees it.
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                    [](const RunningSequence& r) { return !r.owner || r.seq.Done(); }),
                     sequences_.end());
    for (auto& rs : newSequences_)
        if (rs.owner) sequences_.push_back(std::move(rs));
    newSequences_.clear();
}

void World::Schedule(Component* owner, const MethodDesc* method, float delay, float rate) {
    Scheduled s{owner, method, delay, rate, false, time_.frameCount};
    if (inSequences_) newScheduled_.push_back(s);
    else scheduled_.push_back(s);
}

void World::CancelScheduled(Component* owner, const MethodDesc* method) {
    // Entries are only marked, which is safe from within a scheduled call, and RunScheduled
    // removes them later. A null method matches all calls of the owner.
    auto cancel = [&](std::vector<Scheduled>& v) {
        for (auto& s : v)
            if (s.owner == owner && (!method || s.method == method)) s.cancelled = true;
    };
    cancel(scheduled_);
    cancel(newScheduled_);
}

bool World::IsScheduled(const Component* owner, const MethodDesc* method) const {
    for (auto& s : scheduled_)
        if (!s.cancelled && s.owner == owner && s.method == method) return true;
    for (auto& s : newScheduled_)
        if (!s.cancelled && s.owner == owner && s.method == method) return true;
    return false;
}

void World::RunScheduled() {
    inSequences_ = true;
    const uint64_t frame = time_.frameCount;
    for (size_t i = 0, n = scheduled_.size(); i < n; ++i) {
        Scheduled& s = scheduled_[i];
        // The cancelled test has to come before any use of the owner: DestroyTree cancels a
        // component's calls and then frees it, so the pointer may be stale.
        if (s.cancelled || s.setFrame >= frame) continue;
        // Being destroyed is the only thing checked, so a disabled or inactive owner still
        // receives its calls.
        if (s.owner->destroyed_) { s.cancelled = true; continue; }
        s.remaining -= time_.deltaTime;
        if (s.remaining > 1e-6f) continue;
        // A negative rate means a single call. It is cancelled before the method runs, so
        // IsScheduled already says no inside it. A rate of 0 repeats on every tick.
        if (s.rate < 0) s.cancelled = true;
        else s.remaining = s.rate;  // the remainder is dropped
        Component* owner = s.owner;
        const MethodDesc* m = s.method;
        m->call(owner, MethodArg{});
    }
    inSequences_ = false;
    scheduled_.erase(std::remove_if(scheduled_.begin(), scheduled_.end(), [](const Scheduled& s) { return s.cancelled; }),
                     scheduled_.end());
    for (auto& s : newScheduled_)
        if (!s.cancelled) scheduled_.push_back(s);
    newScheduled_.clear();
}

// ---- destruction ---------------------------------------------------------------------------

void World::DestroyTree(Entity* root) {
    // Only the sweep calls this, and a hook below cannot start another sweep: one list will do.
    std::vector<Entity*>& tree = destroyScratch_;
    tree.clear();
    CollectTree(root, tree);
    // Hooks first, for the whole tree, then the memory.
    for (Entity* e : tree) {
        // Marks the children as well, so lookups skip them and a Destroy from a hook below has no
        // effect on them.
        e->destroyPending_ = true;
        for (auto& c : e->components_) {
            if (c->destroyed_) continue;
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
            // OnDisable and OnDestroy go only to components that had the matching OnEnable or
            // OnCreate stage, and destroyed_ is set after both.
            if (c->created_) c->OnDestroy();
            c->destroyed_ = true;
            StopSequences(c.get());
            CancelScheduled(c.get(), nullptr);
        }
        for (auto& s : systems_) s->OnEntityDestroyed(*e);
    }
    hooksDirty_ = true;
    if (root->parent_) {
        auto& sib = root->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), root), sib.end());
    } else {
        DetachRoot(root);
    }
    for (Entity* e : tree) {
        Slot& s = slots_[e->id_.index];
        s.entity = nullptr;
        // Raising the generation makes all ids of this entity stale. Zero is skipped on
        // wrap-around.
        if (++s.generation == 0) s.generation = 1;
        freeSlots_.push_back(e->id_.index);
        --liveCount_;
        if (e->allIndex_ < allEntities_.size() && allEntities_[e->allIndex_] == e) {
            // The place is emptied, not erased, so the allIndex_ of the other entities stays right
            // until Sweep closes the gaps.
            allEntities_[e->allIndex_] = nullptr;
        } else {
            auto it = std::find(allEntities_.begin(), allEntities_.end(), e);
            if (it != allEntities_.end()) *it = nullptr;
        }
    }
    // Drop the hook lists' pointers before the memory goes (a list being visited keeps a null
    // in their place).
    auto dead = [](Component* c) { return c->destroyed_; };
    auto compact = [&](std::vector<Component*>& v) { v.erase(std::remove_if(v.begin(), v.end(), dead), v.end()); };
    for (HookList* list : {&updaters_, &lateUpdaters_, &fixedUpdaters_}) {
        auto& items = list->items;
        if (!list->iterating) {
            items.erase(std::remove_if(items.begin(), items.end(),
                                       [](const HookList::Item& x) { return !x.c || x.c->destroyed_; }),
                        items.end());
            continue;
        }
        for (HookList::Item& x : items)
            if (x.c && x.c->destroyed_) x.c = nullptr;
        list->untidy = true;
    }
    compact(startQueue_);
    for (Entity* e : tree) delete e;
}

void World::Sweep() {
    if (sweeping_) return;
    sweeping_ = true;
    // Hooks run by DestroyTree may destroy further entities; these land on the same list and are
    // handled before the loop ends.
    while (!sweepList_.empty()) {
        Entity* e = sweepList_.back();
        sweepList_.pop_back();
        // A child already swept with its parent is gone; only live slots are destroyed.
        bool live = false;
        // The entity may have been freed already, so its address is compared and never followed.
        for (Entity* x : allEntities_)
            if (x == e) { live = true; break; }
        if (live) DestroyTree(e);
    }
    sweeping_ = false;
    if (hooksDirty_) {
        allEntities_.erase(std::remove(allEntities_.begin(), allEntities_.end(), nullptr), allEntities_.end());
        // Closing the gaps shifts entities: in A, null, C the last moves from index 2 to 1, and
        // its allIndex_ has to follow.
        for (size_t i = 0; i < allEntities_.size(); ++i) allEntities_[i]->allIndex_ = i;
        hooksDirty_ = false;
    }
}

// Unlike Destroy this does not wait for the end of a tick or activation. Called during a sweep, it
// only adds to that sweep's list. A second entry for the same entity does no harm, as Sweep checks
// for it.
void World::DestroyImmediate(Entity* e) {
    if (!e) return;
    e->destroyPending_ = true;
    sweepList_.push_back(e);
    Sweep();
}

// ---- scenes --------------------------------------------------------------------------------

bool World::SceneExists(std::string_view name) const { return content_->HasScene(name); }

void World::LoadScene(std::string_view name) {
    if (inTick_ || busy_ > 0) {
        // Only the latest request is kept; an earlier one still waiting is overwritten.
        pendingScene_ = name;  // at the end of the tick, or once the current load is done
        return;
    }
    DoLoadScene(std::string(name));
    // A scene that asked for another while it was being built gets it now.
    for (int hops = 0; !pendingScene_.empty() && hops < 8; ++hops) {
        // At most 8 follow-up loads run here, so scenes that keep asking for each other cannot
        // loop forever; a request left over waits for a tick to end.
        std::string next;
        next.swap(pendingScene_);
        DoLoadScene(next);
    }
}

void World::DoLoadScene(const std::string& name) {
    ++sceneLoads_;
    ++busy_;
    // Told first, while the entities of the old scene still exist.
    for (auto& s : systems_) s->OnSceneUnloading(*this);
    for (Entity* e : roots_)
        if (!e->persistent_ && !e->destroyPending_) {
            e->destroyPending_ = true;
            sweepList_.push_back(e);
        }
    Sweep();
    // These run between the scenes: the old entities are gone and no new ones have been loaded.
    for (auto& fn : sceneLoadHooks_) fn();
    madeSinceLoad_ = 0;
    ++loads_;
    // Stays at 300 unless the loader writes another rate through the pointer.
    int frameRate = 300;
    activeScene_ = name;
    for (auto& s : systems_) s->OnSceneBuilding(*this);
    try {
        content_->LoadScene(name, &frameRate);
    } catch (...) {
        // Without this, busy_ would stay raised after a failed load and LoadScene would put off
        // every later request. The old scene is already gone by then.
        --busy_;
        throw;
    }
    SetTargetFrameRate(frameRate);
    for (auto& s : systems_) s->OnSceneLoaded(*this);
    --busy_;
    if (busy_ == 0) Sweep();
}

// Goes through entities in creation order and includes inactive ones, so their components report
// too.
void World::WriteReport(nlohmann::json& out) const {
    for (Entity* e : allEntities_)
        if (e && e->inWorld_ && !e->destroyPending_)
            for (auto& c : e->components_)
                if (!c->destroyed_) c->WriteReport(out);
}

}  // namespace ts

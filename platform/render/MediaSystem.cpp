#include "platform/render/MediaSystem.h"

#include <algorithm>

#include "platform/capture/Capture.h"
#include "platform/core/Entity.h"
#include "platform/core/InputScript.h"
#include "platform/ui/Widgets.h"
#include "platform/input/ActionRouter.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"

namespace ts {

namespace {
// The most recently constructed system; not an owner.
MediaSystem* g_media = nullptr;

// Removal leaves a hole that the next pass closes, so passes can run while hooks add or remove.
template <class T>
struct Registry {
    std::vector<T*> items;
    // Set by Remove so that Compact costs nothing when no entry was cleared.
    bool holes = false;
    Registry() { items.reserve(4096); }
    void Add(T* t) { items.push_back(t); }
    // Positions stay the same, so a walk by index neither skips nor repeats an entry, but it must
    // check for null.
    void Remove(T* t) {
        for (auto& x : items)
            if (x == t) { x = nullptr; holes = true; }
    }
    void Compact() {
        if (!holes) return;
        items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
        holes = false;
    }
};
Registry<SpriteRenderer>& Rs() {
    static Registry<SpriteRenderer> r;
    return r;
}
Registry<Camera>& Cs() {
    static Registry<Camera> r;
    return r;
}
uint64_t g_creation = 0;
uint32_t g_sceneLoads = 0;
// Renderers whose entity listens to visibility events: rebuilt when renderers come or go or a
// component is attached anywhere, so a tick looks only at these.
std::vector<SpriteRenderer*> g_watched;
uint64_t g_renderersChanged = 1, g_watchedAt = 0, g_watchedAttach = ~0ull;
}  // namespace

void MediaSystem::OnSceneLoaded(World&) { ++g_sceneLoads; }
uint32_t MediaSystem::SceneLoads() { return g_sceneLoads; }

MediaSystem::MediaSystem() {
    g_media = this;
    ui::ClearPointers();
}
MediaSystem::~MediaSystem() {
    // The world's entities are gone by now: forget presses without touching them.
    ui::ClearPointers();
    // A newer system may have taken over the pointer already; then it must stay.
    if (g_media == this) g_media = nullptr;
}

MediaSystem* MediaSystem::Get() { return g_media; }

void MediaSystem::AddRenderer(SpriteRenderer* r) {
    r->creationIndex_ = ++g_creation;
    Rs().Add(r);
    ++g_renderersChanged;
}
void MediaSystem::RemoveRenderer(SpriteRenderer* r) {
    Rs().Remove(r);
    ++g_renderersChanged;
}
void MediaSystem::AddCamera(Camera* c) { Cs().Add(c); }
void MediaSystem::RemoveCamera(Camera* c) { Cs().Remove(c); }
const std::vector<SpriteRenderer*>& MediaSystem::Renderers() {
    Rs().Compact();
    return Rs().items;
}
const std::vector<Camera*>& MediaSystem::Cameras() {
    Cs().Compact();
    return Cs().items;
}

void MediaSystem::BeforeTick(World& w) {
    Input::BeginTick(w.time().frameCount);
    ui::ProcessEvents(w);
    ActionRouter::Update();
}

void MediaSystem::AfterLateTick(World& w) {
    const float dt = w.time().deltaTime;
    const auto& followers = FollowCamera::All();
    // The size is read again on each round and entries may be null, so the list can change while a
    // follower steps.
    for (size_t i = 0; i < followers.size(); ++i)
        if (FollowCamera* f = followers[i]; f && f->IsActiveAndEnabled()) f->Step(dt);
    CameraImpulses::Step(dt);
    const Vec2 shake = CameraImpulses::Offset();
    for (Camera* c : Cameras())
        if (c) c->shakeOffset = shake * c->impulseGain;
    UpdateVisibility(w);
    ScreenCapture::RunPending(w);
    if (frameRenderer_ && drawTargetsEachTick_) frameRenderer_->DrawTargetCameras(w);
}

void MediaSystem::CatchUpForDrawing(World&) { ui::SettleTransitions(); }

void MediaSystem::OnSceneUnloading(World&) {
    ui::ResetPointers();
    // Impulses are not tied to a scene, so leftover shake would carry over into the next one.
    CameraImpulses::Clear();
}

void MediaSystem::UpdateVisibility(World&) {
    Cs().Compact();
    Rs().Compact();
    // The views of the enabled cameras, once.
    Rect views[8];
    int layersOf[8];
    int nv = 0;
    for (Camera* c : Cs().items)
        if (c && c->IsActiveAndEnabled() && nv < 8) {
            views[nv] = c->ViewRect();
            layersOf[nv] = c->cullingMask;
            ++nv;
        }
    if (g_watchedAt != g_renderersChanged || g_watchedAttach != Entity::ComponentsAttached()) {
        g_watchedAt = g_renderersChanged;
        g_watchedAttach = Entity::ComponentsAttached();
        g_watched.clear();
        for (SpriteRenderer* r : Rs().items) {
            if (!r) continue;
            Entity& e = r->entity();
            r->hookCheckComponents_ = e.components().size();
            r->entityHasVisibilityHooks_ = false;
            for (auto& c : e.components())
                if (c->Desc().hooks & kHookVisibility) r->entityHasVisibilityHooks_ = true;
            // Only renderers someone listens to are tested every tick; isVisible() works out the
            // rest when asked. A renderer switched off is still tested: culling helpers switch it
            // back on.
            if (r->entityHasVisibilityHooks_) g_watched.push_back(r);
        }
    }
    for (size_t i = 0; i < g_watched.size(); ++i) {
        SpriteRenderer* r = g_watched[i];
        // A hook below may add or remove renderers: the list is rebuilt on the next tick.
        if (g_watchedAt != g_renderersChanged) break;
        Entity& e = r->entity();
        if (!e.activeInHierarchy() || r->destroyed()) {
            r->visible_ = false;  // becomes visible again (with its event) when it returns
            continue;
        }
        bool vis = false;
        if (nv > 0) {
            Rect b = r->bounds();
            for (int k = 0; k < nv && !vis; ++k) vis = ((layersOf[k] >> e.layer()) & 1) && b.Overlaps(views[k]);
        }
        if (vis == r->visible_) continue;
        r->visible_ = vis;
        // Hooks may add or remove components; walk by index.
        for (size_t k = 0; k < e.components().size(); ++k) {
            Component* c = e.components()[k].get();
            if (c->destroyed() || !c->enabled() || !(c->Desc().hooks & kHookVisibility)) continue;
            if (vis) c->OnBecameVisible();
            else c->OnBecameInvisible();
        }
    }
}

// Returns the stored result of the last pass when it is kept up to date, that is, when the entity
// has hooks and its component count still matches. Otherwise it tests the cameras now, without
// storing the answer or firing hooks. It does not compact the list, hence the null check.
bool SpriteRenderer::isVisible() const {
    if (entityHasVisibilityHooks_ && hookCheckComponents_ == entity().components().size()) return visible_;
    if (!entity().activeInHierarchy() || destroyed()) return false;
    Rect b = bounds();
    for (Camera* c : Cs().items)
        if (c && c->IsActiveAndEnabled() && ((c->cullingMask >> entity().layer()) & 1) && b.Overlaps(c->ViewRect()))
            return true;
    return false;
}

// Can be called repeatedly: a world that already has the system gets it back, and the layers and
// handlers are not set up again.
MediaSystem& InstallMediaSystem(World& world) {
    if (auto* m = world.GetSystem<MediaSystem>()) return *m;
    SortingLayers::Load(world.content());
    // The --input script's "click NAME" taps the entity's button, "key NAME" a key.
    InputScriptSystem::ClickHandler() = [](Entity& e) -> bool {
        // A Button decides alone: if it is not interactable the click fails, even when the entity
        // also has an ActionButton. The result says whether something was tapped.
        if (auto* b = e.GetComponent<Button>()) {
            if (!b->IsInteractable()) return false;
            b->Invoke();
            return true;
        }
        if (auto* a = e.GetComponent<ActionButton>()) {
            if (!a->IsInteractable()) return false;
            a->Tap();
            return true;
        }
        return false;
    };
    InputScriptSystem::KeyHandler() = [](const std::string& key) { Input::InjectKeyTap(key); };
    return world.AddSystem<MediaSystem>();
}

void InstallMediaSystems(World& world) { InstallMediaSystem(world); }

}  // namespace ts

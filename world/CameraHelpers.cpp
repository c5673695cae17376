/*
 * Small per-tick and one-off adjustments to an entity's position or its sprites. The followers and
 * the camera easing write the position in Update from a reference that may be empty, in which case
 * the entity stays where it is. CullingSprite and BlurController take the renderer on their own
 * entity in Start if none was set. The classes share no state and do not call each other.
 */
#include "world/CameraHelpers.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace ts {

// ---- FollowPlayer -----------------------------------------------------------------------

void FollowPlayer::Describe(Describer<FollowPlayer>& d) {
    d.Field("isFollowHorizontal", &FollowPlayer::isFollowHorizontal);
    d.Field("isFoolowVertical", &FollowPlayer::isFoolowVertical);
    d.Field("isFollowBoth", &FollowPlayer::isFollowBoth);
    d.Field("Target", &FollowPlayer::Target);
    d.Field("offset", &FollowPlayer::offset);
    d.Field("keepAuthoredOffset", &FollowPlayer::keepAuthoredOffset);
}

void FollowPlayer::Start() {
    Target = world().FindWithTag("Player");
    // Measured once, so the first tick's gap is kept: an entity at x 2 with the vehicle at x 10
    // gets -8, and a vehicle at 50 then puts it at 42. Without a target here the offset stays as
    // authored, even when Update finds one later.
    if (Entity* t = Target.get(); t && !keepAuthoredOffset) offset = entity().position() - t->position();
}

void FollowPlayer::Update() {
    Entity* t = Target.get();
    if (!t || !t->activeInHierarchy()) {
        // The body found first may be one the build loader switched off since.
        if (Entity* found = world().FindWithTag("Player"); found && found != t) Target = t = found;
        // An inactive target with no replacement is still followed; only a missing one ends the
        // tick.
        if (!t) return;
    }
    const Vec3 own = entity().position();
    const Vec3 p = t->position();
    // This flag is true by default, so it has to be cleared before either of the other two has any
    // effect.
    if (isFollowHorizontal) entity().SetPosition(Vec3{p.x + offset.x, own.y, own.z});
    else if (isFoolowVertical) entity().SetPosition(Vec3{own.x, p.y + offset.y, own.z});
    else if (isFollowBoth) entity().SetPosition(p + offset);
}

// ---- FollowObject -----------------------------------------------------------------------

void FollowObject::Describe(Describer<FollowObject>& d) { d.Field("FollowTarget", &FollowObject::FollowTarget); }

void FollowObject::Update() {
    if (Entity* t = FollowTarget.get()) entity().SetPosition(t->position());
}

// ---- CameraAdjust -----------------------------------------------------------------------

void CameraAdjust::Describe(Describer<CameraAdjust>& d) {
    d.Field("LargeCar", &CameraAdjust::LargeCar);
    d.Field("Offset", &CameraAdjust::Offset);
}

void CameraAdjust::Update() {
    Entity* car = LargeCar.get();
    if (!car || !car->activeInHierarchy()) return;
    // The step is a share of the distance left: a tick of 0.02 s gives 0.2, so 10 units become 8.
    // The clamp keeps a tick longer than 0.1 s from overshooting Offset.
    const float t = std::clamp(world().time().deltaTime * 10.0f, 0.0f, 1.0f);
    const Vec3 p = entity().position();
    // Offset is the position to reach, not a distance from the car, whose own position is not
    // read.
    entity().SetPosition(p + (Offset - p) * t);
}

// ---- CullingSprite ----------------------------------------------------------------------

void CullingSprite::Describe(Describer<CullingSprite>& d) { d.Field("spriteRenderer", &CullingSprite::spriteRenderer); }

void CullingSprite::Start() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
}

void CullingSprite::OnBecameVisible() {
    if (SpriteRenderer* r = spriteRenderer.get()) r->SetEnabled(true);
}

void CullingSprite::OnBecameInvisible() {
    if (SpriteRenderer* r = spriteRenderer.get()) r->SetEnabled(false);
}

// ---- SpriteLayerManager -----------------------------------------------------------------

void SpriteLayerManager::Describe(Describer<SpriteLayerManager>& d) {
    d.Field("adjustSortLayerOrder", &SpriteLayerManager::adjustSortLayerOrder);
    d.Field("spriteLayerOrder", &SpriteLayerManager::spriteLayerOrder);
    d.Field("sortLayerName", &SpriteLayerManager::sortLayerName);
}

// Applied anew each tick, so sprites added later are picked up and an order set elsewhere is
// overwritten.
void SpriteLayerManager::Update() {
    spriteRenderers.clear();  // keeps its room: no allocation once it has held them all
    entity().GetComponentsInChildren<SpriteRenderer>(spriteRenderers);
    for (SpriteRenderer* r : spriteRenderers) {
        if (adjustSortLayerOrder) r->orderInLayer = spriteLayerOrder;
        // An empty name leaves the layers alone; the comparison spares sprites already on the
        // right one a needless call.
        if (!sortLayerName.empty() && r->sortingLayerName() != sortLayerName) r->SetSortingLayer(sortLayerName);
    }
}

// ---- BlurController ---------------------------------------------------------------------

void BlurController::Describe(Describer<BlurController>& d) {
    d.Field("blurValue", &BlurController::blurValue);
    d.Field("spriteRenderer", &BlurController::spriteRenderer);
}

void BlurController::Start() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    // Applied once, so a later change to blurValue does not reach the material.
    if (SpriteRenderer* r = spriteRenderer.get()) r->material().SetFloat("_BlurHQ_Intensity_1", blurValue);
}

}  // namespace ts

/*
 * Fires on a fixed delay, either a single shot from a named shared pool or a fan of copies this
 * gun builds and reuses. Each shot is claimed for the gun before it is counted, so that its hit
 * comes back to the right shooter. A copy is free again once it is switched off, and new copies
 * are built only when none is free.
 */
#include "weapons/PlayerShoot.h"

#include "platform/anim/ParticleEffect.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "weapons/BombBehavior.h"
#include "weapons/PlayerBullet.h"
#include "weapons/Recyclable.h"
#include "weapons/WeaponStats.h"
#include "world/ObjectPoolManager.h"

namespace ts {

void PlayerShoot::Describe(Describer<PlayerShoot>& d) {
    d.Field("Bullet", &PlayerShoot::Bullet);
    d.Field("FirePoint", &PlayerShoot::FirePoint);
    d.Field("NumberOfBullet", &PlayerShoot::NumberOfBullet);
    d.Field("angleBetweenBullets", &PlayerShoot::angleBetweenBullets);
    d.Field("ShootDelay", &PlayerShoot::ShootDelay);
    d.Field("PoolingObjectName", &PlayerShoot::PoolingObjectName);
    d.Field("isUseFlashFX", &PlayerShoot::isUseFlashFX);
    d.Field("FlashGunFX", &PlayerShoot::FlashGunFX);
    d.Field("audioSource", &PlayerShoot::audioSource);
    d.Field("ShootClip", &PlayerShoot::ShootClip);
}

void PlayerShoot::Start() {
    objectPoolManager = ObjectPoolManager::instance;
    parentObject = world().FindWithTag("Player");
    if (!Bullet.empty()) {
        // Room for a few volleys in flight; more are made only if the flights outlast that.
        fanCopies_.reserve(static_cast<size_t>(NumberOfBullet > 0 ? NumberOfBullet : 1) * 8);
    }
}

void PlayerShoot::OnDestroy() {
    // Fan copies belong to the scene; they go with it.
    fanCopies_.clear();
}

void PlayerShoot::FixedUpdate() {
    Timer += world().time().deltaTime;
    if (Timer >= ShootDelay) {
        // The overshoot is dropped: with steps of 0.02 and a delay of 0.05, the gun fires every
        // third step, 0.06 seconds apart.
        Timer = 0;
        Shoot();
    }
}

void PlayerShoot::WriteReport(nlohmann::json& out) const {
    WeaponStats::Add(out, entity(), shotsFired_, hitsLanded_, true);
}

void PlayerShoot::Claim(Entity& shot) {
    // Pooled shots may serve several guns: each flight reports its hits to the gun that fired it.
    if (auto* b = shot.GetComponent<PlayerBullet>()) b->SetShooter(this);
    if (auto* b = shot.GetComponent<BombBehavior>()) b->SetShooter(this);
}

void PlayerShoot::PlayShootClip() {
    if (AudioSource* src = audioSource.get())
        if (ShootClip) src->PlayOneShot(ShootClip);
}

Entity* PlayerShoot::NextFanCopy() {
    // The oldest copy whose flight has ended; copies destroyed by someone else drop out.
    for (size_t tries = 0; tries < fanCopies_.size(); ++tries) {
        // The scan starts after the copy handed out last and wraps round: with 3 copies and
        // nextFan_ at 2 it tries 2, 0, 1. An empty list skips the loop, so the remainder is never
        // taken by zero.
        size_t i = (nextFan_ + tries) % fanCopies_.size();
        Entity* e = fanCopies_[i].get();
        if (e && !e->activeSelf()) {
            nextFan_ = (i + 1) % fanCopies_.size();
            return e;
        }
    }
    // Reached only when no copy is free, so dead references are cleared out before the list grows.
    for (size_t i = 0; i < fanCopies_.size();) {
        if (!fanCopies_[i].get()) {
            // The last entry fills the gap, and i stays put because the entry moved in has not
            // been checked yet.
            fanCopies_[i] = fanCopies_.back();
            fanCopies_.pop_back();
        } else {
            ++i;
        }
    }
    Entity* e = world().content().BuildTemplate(Bullet.name, nullptr);
    e->SetActive(false);
    world().ActivateTree(e);
    Recyclable::MarkPooled(*e);
    fanCopies_.emplace_back(e);
    // The clearing may have shortened and reordered the list, so the old index no longer means
    // anything.
    nextFan_ = 0;
    return e;
}

void PlayerShoot::Shoot() {
    if (isUseFlashFX)
        if (ParticleEffect* fx = FlashGunFX.get()) fx->Play();
    Entity* fp = FirePoint.get();
    Vec3 pos = fp ? fp->position() : entity().position();
    // The shared pool is used only when no Bullet template is set; with both given, the template
    // wins.
    if (!PoolingObjectName.empty() && Bullet.empty()) {
        float rot = 0;
        // Pooled shots take the rotation of the entity tagged Player, not that of the fire point,
        // and 0 when there is none.
        if (Entity* p = parentObject.get()) rot = p->rotation();
        if (objectPoolManager)
            if (Entity* shot = objectPoolManager->SpawnFromPool(PoolingObjectName, pos, rot)) {
                Recyclable::MarkPooled(*shot);
                Claim(*shot);
                ++shotsFired_;
            }
        PlayShootClip();
        return;
    }
    if (Bullet.empty()) return;
    float base = fp ? fp->rotation() : entity().rotation();
    float a = angleBetweenBullets;
    for (int i = 0; i < NumberOfBullet; ++i) {
        // Centres the fan on the base direction: 3 bullets 10 degrees apart turn by -10, 0 and 10,
        // and 4 turn by -15, -5, 5 and 15.
        float turn = a * static_cast<float>(i) - 0.5f * a * static_cast<float>(NumberOfBullet - 1);
        Entity* b = NextFanCopy();
        b->SetPosition(pos);
        b->SetRotation(base + turn);
        Claim(*b);
        // Switched on only once placed and claimed, since that starts the flight. It also takes
        // the copy out of the free ones before the next pass asks for another.
        b->SetActive(true);
        ++shotsFired_;
        // Played once per bullet, so a fan of 3 plays the clip three times.
        PlayShootClip();
    }
}

}  // namespace ts

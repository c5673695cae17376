#pragma once
// The vehicle's general gun: every ShootDelay seconds of physics time it fires either one shot
// from a named pool of the scene's ObjectPoolManager (aimed by the vehicle's rotation) or a fan
// of NumberOfBullet copies of its Bullet template, symmetric about the fire point's direction.
//
// Fan copies are kept by the gun and handed out again once their flight has ended, so a gun
// that has fired for a few seconds makes no new ones.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"
#include "weapons/PoolName.h"

namespace ts {

class AudioClip;
class AudioSource;
class ObjectPoolManager;
class ParticleEffect;

class PlayerShoot : public Component {
    TS_COMPONENT(PlayerShoot)
public:
    TemplateRef Bullet;               // optional: the fan's bullet
    Ref<Entity> FirePoint;
    int NumberOfBullet = 1;
    float angleBetweenBullets = 0;    // degrees
    float ShootDelay = 1;             // seconds
    float Timer = 0;
    PoolName PoolingObjectName;       // optional: a pool of the ObjectPoolManager
    bool isUseFlashFX = false;
    Ref<ParticleEffect> FlashGunFX;
    Ref<Entity> parentObject;         // the vehicle, found on the first tick
    ObjectPoolManager* objectPoolManager = nullptr;
    Ref<AudioSource> audioSource;
    AudioClip* ShootClip = nullptr;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Shots fired (one per bullet or pooled shot) since the level started, and those that hit.
    int shotsFired() const { return shotsFired_; }
    int hitsLanded() const { return hitsLanded_; }
    // Called by a shot of this gun that lands on a target.
    void CountHit() { ++hitsLanded_; }
    void WriteReport(nlohmann::json& out) const override;

    static void Describe(Describer<PlayerShoot>& d);

private:
    void Shoot();
    Entity* NextFanCopy();
    void PlayShootClip();
    void Claim(Entity& shot);

    std::vector<Ref<Entity>> fanCopies_;  // every fan bullet made so far
    size_t nextFan_ = 0;
    int shotsFired_ = 0;
    int hitsLanded_ = 0;
};

}  // namespace ts

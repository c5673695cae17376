#pragma once
// The enemies' own attacks and the zone that keeps an enemy hidden:
//
//   EnemyShoot    a gun: a copy of its Bullet every ShootCooldown seconds (after DelayTime when
//                 IsDelayActive), from PlaceToShoot; its WindUp shows for the last WindUpTime
//                 seconds before each shot so that no shot comes unannounced;
//   EnemyBullet   hurts the tank it touches (BulletDamage), is stopped by the ground and the
//                 shield, and lives 2 s; a stopped bullet shows BulletDestroyFX for 0.3 s;
//   EnemyRocket   a launcher: a homing rocket every TimeForEachShoot seconds, launched turned
//                 270 degrees so that it climbs away to +x before it homes;
//   TriggerEnemy  hides its Enemy until the tank reaches the zone.
//
// Guns keep their shots in a pool of `poolSize` copies (a shot with every copy in flight is
// skipped): firing allocates nothing. The pool is made with a pooled copy of the gun (a street
// segment's), else on the gun's first tick. Every timer counts scaled time.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"
#include "weapons/Recyclable.h"
#include "world/PooledCopy.h"

namespace ts {

class ParticleEffect;

// The copies a gun fires: made once, handed out while switched off.
class ShotPool {
public:
    void Fill(World& world, const TemplateRef& templ, int size, Entity* at);
    // The first free copy placed at `pos` turned `rot` degrees and switched on, or nullptr.
    Entity* Fire(Vec3 pos, float rot);
    bool empty() const { return copies_.empty(); }
    int inFlight() const;
    const std::vector<Ref<Entity>>& copies() const { return copies_; }

private:
    std::vector<Ref<Entity>> copies_;
};

class EnemyShoot : public Component, public PoolWarmable {
    TS_COMPONENT(EnemyShoot)
public:
    TemplateRef Bullet;
    Ref<Entity> PlaceToShoot;
    float ShootCooldown = 1;
    float Timer = 0;
    bool IsDelayActive = false;
    float DelayTime = 0;
    Ref<Entity> WindUp;      // the muzzle glow shown before each shot
    float WindUpTime = 0.4f;
    int poolSize = 4;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void WarmForPool() override;

    static void Describe(Describer<EnemyShoot>& d);

private:
    Sequence Delay();
    ShotPool pool_;
};

class EnemyBullet : public Component, public Recyclable {
    TS_COMPONENT(EnemyBullet)
public:
    static constexpr float kLifetime = 2;
    static constexpr float kStopLinger = 0.3f;

    int BulletDamage = 10;
    Ref<Entity> BulletDestroyFX;
    Ref<Entity> BulletArt;   // hidden when the bullet is stopped, so only its burst is seen

    // Shows the burst and ends the bullet 0.3 s later. Also called by the tank's contact weapon.
    void DestroyBullet();
    bool stopped() const { return stopped_; }

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    static void Describe(Describer<EnemyBullet>& d);

private:
    bool stopped_ = false;
};

class EnemyRocket : public Component, public PoolWarmable {
    TS_COMPONENT(EnemyRocket)
public:
    static constexpr float kLaunchRotation = 270;

    TemplateRef Rocket;
    Ref<ParticleEffect> ShootFX;
    float timer = 0;
    float TimeForEachShoot = 0.5f;
    Ref<Entity> PlaceToSpawnRocket;
    float RotateOffset = 270;
    int poolSize = 8;

    void ShootRocket();

    void Start() override;
    void Update() override;
    void WarmForPool() override;

    static void Describe(Describer<EnemyRocket>& d);

private:
    ShotPool pool_;
};

class TriggerEnemy : public Component {
    TS_COMPONENT(TriggerEnemy)
public:
    Ref<Entity> Enemy;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    static void Describe(Describer<TriggerEnemy>& d);
};

}  // namespace ts

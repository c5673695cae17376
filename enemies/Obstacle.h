#pragma once
// Everything in a level the vehicle can destroy: crates, barricades, wrecks and enemies alike.
// Holds integer health, hurts and pushes the vehicle on contact, reacts to the vehicle's shield,
// and runs the death of the thing: a death effect or a corpse, the kill and combo hand-off to
// the level's GameManager, and removal from the scene or return to a pool.
//
// Damage arrives only through TakeDamage (called by the damage zones). Every hit flashes the
// sprites of `DamagedSprites` in `DamagedColor` for 0.1 s.
//
// Pooled copies (`isUseInPooling`): a death deactivates the entity instead of destroying it.
// When such a copy is activated again it is put back as its template made it: full health,
// collider on, body free, living body shown, corpse and death effect gathered back and hidden.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace ts {

class AudioClip;
class AudioSource;
class Collider;
class EnemyTopDead;
class Image;
class RigidBody;
class SpriteRenderer;

class Obstacle : public Component {
    TS_COMPONENT(Obstacle)
public:
    // ---- authored fields, in the order the level designer sees them ----
    bool isDelayActive = false;    // starts dormant for DelayTime seconds; also the live flag
    float DelayTime = 0;
    int Health = 100;              // may go below zero
    bool DontDealDamage = false;   // touching the vehicle does not hurt it
    int Damage = 20;               // to the vehicle, per contact
    bool isThrust = false;         // touching the vehicle pushes it back
    int ThrustValue = 0;
    Color DamagedColor{1, 0, 0, 1};
    bool useNormalColor = false;   // the flash returns to NormalColor instead of white
    Color NormalColor{0, 0, 0, 0};
    std::vector<Ref<SpriteRenderer>> DamagedSprites;
    Ref<Entity> DeathFX;           // shown and left behind on a plain death
    Ref<Collider> collider2D;      // its own collider, looked up on the first tick
    Ref<RigidBody> rigidbody2D;    // looked up on the first tick when empty
    bool isTouchDestroy = false;   // dies when the vehicle touches it
    bool isMovingEnemy = false;    // an enemy: dies by the enemy death and counts a kill
    bool DontDestroyWhenHitShield = false;
    Ref<Entity> EnemyBody;         // enemies: the living body, hidden at death
    Ref<Entity> EnemyDeathBody;    // enemies: the corpse, shown and left behind at death
    AudioClip* ImpactSound = nullptr;
    Ref<AudioSource> audioSource;  // of this entity, taken on the first tick when ImpactSound is set
    Ref<Image> HealthBar;
    float startHealth = 0;         // Health at the first tick (only with a HealthBar)
    bool isUseInPooling = false;   // a death deactivates instead of destroying
    Ref<EnemyTopDead> enemyTopDead;

    // ---- operations ----
    // The one way damage reaches an obstacle or enemy. Ignored while the entity is inactive.
    void TakeDamage(int PlayerDamage);
    // The enemy death: freeze, collider off, corpse out, one kill and one combo.
    void EnemyDeath();
    // Puts a pooled copy back as its template made it (also done when it is activated again
    // after a death).
    void ResetForReuse();
    // True from a death until the copy is reused.
    bool isDead() const { return dead_; }

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void OnCollisionEnter(const Collision& c) override;

    static void Describe(Describer<Obstacle>& d);

private:
    void Death();
    Sequence DelayActiveSeq();
    Sequence DamageFlashSeq();
    void Remove();

    // What a reused copy is reset to, taken when the entity is created.
    struct Detached {
        Ref<Entity> parent;
        Vec3 localPos{0, 0, 0};
        float localRot = 0;
        bool active = false;
    };
    int authoredHealth_ = 100;
    bool authoredDelay_ = false;
    int authoredConstraints_ = 0;
    bool authoredColliderOn_ = true;
    bool authoredBodyActive_ = true;
    Detached corpse_;
    Detached deathFx_;
    bool dead_ = false;
    bool flashing_ = false;
};

}  // namespace ts

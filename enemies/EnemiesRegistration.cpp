// Registers the combat targets and what hurts them: obstacles and enemies, the zombie dog, the
// boss's health, the damage zones, and the level's hazards and one-shot props.

#include "bosses/BossBlade.h"
#include "bosses/BossHealth.h"
#include "bosses/BossMovement.h"
#include "bosses/BossSlam.h"
#include "enemies/EnemyAttacks.h"
#include "enemies/EnemyMovement.h"
#include "enemies/EnemyTopDead.h"
#include "enemies/Obstacle.h"
#include "enemies/OffscreenWarning.h"
#include "enemies/ZombieController.h"
#include "platform/core/Reflect.h"
#include "weapons/BombDamage.h"
#include "world/BreadBehavior.h"
#include "weapons/FireDamage.h"
#include "weapons/PlayerDamage.h"
#include "world/DelayActive.h"
#include "world/DynamicObstacleController.h"
#include "world/NullParent.h"
#include "world/SelfDestroyer.h"
#include "world/SelfDestruct.h"
#include "world/SelfDisable.h"
#include "world/Tree.h"

namespace ts {
// Pairs component types with the names they are registered under, one Add per type. The name is a
// separate string, so renaming a class does not change it, and a new component of this group needs
// its own line here. ShotPool has no line because it is a plain member of the guns and not a
// component.
void RegisterEnemiesComponents() {
    auto& r = Registry::Get();
    r.Add<Obstacle>("Obstacle");
    r.Add<EnemyTopDead>("EnemyTopDead");
    r.Add<ZombieController>("ZombieController");
    r.Add<BossHealth>("BossHealth");
    r.Add<BossBlade>("BossBlade");
    r.Add<EnemyMovement>("EnemyMovement");
    // Looks for EnemyMovement with GetComponent when its field is unset, so without that field it
    // has to share the entity with one.
    r.Add<JumpBehavior>("JumpBehavior");
    // WalkerBehavior switches this one on when it sees the tank, then switches itself off.
    r.Add<SmartEnemyMovement>("SmartEnemyMovement");
    r.Add<WalkerBehavior>("WalkerBehavior");
    r.Add<EnemyFlyForward>("EnemyFlyForward");
    r.Add<EnemyLook>("EnemyLook");
    r.Add<EnemyShoot>("EnemyShoot");
    // Resets itself in OnEnable, so one pooled copy can be fired many times.
    r.Add<EnemyBullet>("EnemyBullet");
    r.Add<EnemyRocket>("EnemyRocket");
    r.Add<TriggerEnemy>("TriggerEnemy");
    r.Add<OffscreenWarning>("OffscreenWarning");
    r.Add<BossMovement>("BossMovement");
    r.Add<BossCanon>("BossCanon");
    r.Add<BossStage2Behavior>("BossStage2Behavior");
    r.Add<BossStage4Behavior>("BossStage4Behavior");
    r.Add<BossSlam>("BossSlam");
    r.Add<GroundWave>("GroundWave");
    r.Add<BombDamage>("BombDamage");
    r.Add<FireDamage>("FireDamage");
    r.Add<PlayerDamage>("PlayerDamage");
    r.Add<DynamicObstacleController>("DynamicObstacleController");
    r.Add<Tree>("Tree");
    r.Add<DelayActive>("DelayActive");
    r.Add<SelfDisable>("SelfDisable");
    r.Add<SelfDestroyer>("SelfDestroyer");
    r.Add<SelfDestruct>("SelfDestruct");
    r.Add<NullParent>("NullParent");
    r.Add<BreadBehavior>("BreadBehavior");
}
}  // namespace ts

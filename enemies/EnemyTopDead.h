#pragma once
// The head zone of an enemy: a trigger on top of it. The vehicle landing on it stomps the enemy
// (stomp effect, the vehicle bounces); the enemy falling onto its head (touching ground or
// another enemy with it) dies too, unless `dontDeathWhenTouchGround`.

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"

namespace ts {

class Obstacle;

class EnemyTopDead : public Component {
    TS_COMPONENT(EnemyTopDead)
public:
    Ref<Obstacle> enemy;
    TemplateRef HitEffect;               // copied at the head on a stomp
    bool dontDeathWhenTouchGround = false;

    // The stomp kill: effect, bounce, enemy death. Also run by the enemy on shield contact.
    void enemyDeath();

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    static void Describe(Describer<EnemyTopDead>& d);
};

}  // namespace ts

#pragma once
// The boss's health: shown on the boss HUD bar and label, a red flash on every hit, and on death
// the wreck, the removal of the boss, the unlock of the weapon this boss guards in the active
// profile, and the hand-over to the level pass.
//
// Every hit turns the boss red, and it turns white again only 0.1 s after the latest hit, so a
// boss under a steady grind (a saw) glows red for as long as it lasts; one flash runs for the
// whole grind.
//
// `meshRenderer` is the boss's one-piece body, tinted through its material's "_Color";
// `spriteRenderers` the parts of a boss built from sprites, tinted directly.
//
// A fight the tank cannot win must still end. A boss that has lost no health for `wearDownAfter`
// seconds of the fight wears the tank down, `wearDownDamage` a second, until a hit starts the
// wait again or the tank is wrecked: the flying boss out of a saw's reach, and a racing boss that
// an unarmed tank chases down the street without ever being held at its blade (a held one is
// crushed sooner, by the blade itself).

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace ts {

class Slider;
class SpriteRenderer;
class Text;

class BossHealth : public Component {
    TS_COMPONENT(BossHealth)
public:
    float BossStartHealth = 0;
    std::string bossName;          // "Boss1" .. "Boss4" select the weapon unlock
    float BossCurrentHealth = 0;   // may go below 0
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    Ref<SpriteRenderer> meshRenderer;
    TemplateRef DeathBody;         // the wreck
    Ref<Entity> DeathBodySpawnPoint;
    Ref<Entity> BossHolder;        // root of the boss, destroyed at death
    Ref<Slider> BossHP_Slider;     // 0..1
    Ref<Text> BossHPvalue_Text;
    std::string reportName;        // the boss's name in run reports (default: its entity's name)
    float wearDownAfter = 20;
    int wearDownDamage = 10;

    // The only way to hurt the boss. A dead boss takes nothing more.
    void BossTakeDamage(float damage);
    void UpdateBossHPslider();
    void Death();
    void WeaponUnlock();
    bool isDead() const { return dead_; }

    void Start() override;
    void Update() override;

    static void Describe(Describer<BossHealth>& d);

private:
    Sequence GetHit_Proccess();
    bool dead_ = false;
    unsigned flashes_ = 0;     // hits taken
    double lastHit_ = 0;       // scaled time of the latest hit
    bool flashRunning_ = false;
    void WearDown(float dt);
    float unhurtFor_ = 0;        // seconds of the fight without losing health
    float wearTick_ = 0;
    float healthLastTick_ = -1;
};

}  // namespace ts

#pragma once
// The vehicle's own contact weapon (saws, rams): hurts on every physics step of contact. An
// enemy or obstacle ("Enemy") takes ten times `Damage` per step and shakes the camera; an enemy
// bullet touching it is destroyed; the boss ("Boss") takes `Damage` per step, with its impact
// sound restarted at most every half second.
//
// On a weapon module (a saw) it reports its figures under the module's name: a saw swings once a
// physics step while it touches a target and every swing lands, so its shots and hits are the
// steps in which it hurt an enemy, an obstacle or the boss.
//
// Boss contact damage is not rate-limited: `isCooldown` stays false, so a saw held against the
// boss grinds it every step, the way it grinds everything else. Boss health is authored for it.

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace ts {

class AudioClip;
class AudioSource;
class ParticleEffect;

class PlayerDamage : public Component {
    TS_COMPONENT(PlayerDamage)
public:
    int Damage = 0;
    Ref<ParticleEffect> ImpactFX;    // optional, on every damaging step
    bool isCooldown = false;         // gate of boss damage through the trigger
    AudioClip* ImpactSoundClip = nullptr;
    bool isPlaySound = false;        // the boss-hit sound is playing
    Ref<AudioSource> audioSource;    // this entity's, taken on the first tick

    void Start() override;
    void OnCollisionEnter(const Collision& c) override;
    void OnCollisionStay(const Collision& c) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void WriteReport(nlohmann::json& out) const override;

    static void Describe(Describer<PlayerDamage>& d);

private:
    void Contact(Entity& other);
    void Overlap(Entity& other);
    void HitEnemy(Entity& other);
    void PlayImpact();
    Sequence ImpactSoundSeq();
    int cuts_ = 0;  // physics steps in which it hurt something
};

}  // namespace ts

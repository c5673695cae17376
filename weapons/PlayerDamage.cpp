/*
 * Damages whatever the weapon touches, step by step, with separate paths for solid contacts and
 * trigger overlaps. Both send enemies to HitEnemy, while the boss is handled in each path by its
 * own rules. They share the count of damaging steps, which goes into the report, and the
 * isPlaySound flag, which spaces out the boss sound.
 */
#include "weapons/PlayerDamage.h"

#include "bosses/BossHealth.h"
#include "enemies/Obstacle.h"
#include "level/GameManager.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Ids.h"
#include "platform/physics/Collider.h"
#include "weapons/WeaponStats.h"

namespace ts {

namespace {
// A boss's part (a flying boss's body rides on a path under the boss's root) takes the hit for
// the boss it belongs to: the nearest health on it or above it.
BossHealth* BossHealthOf(Entity& part) {
    if (BossHealth* b = part.GetComponent<BossHealth>()) return b;
    return part.GetComponentInParent<BossHealth>();
}
}  // namespace

void PlayerDamage::Start() {
    // A source assigned by content is kept; only an empty reference is filled from this entity.
    if (!audioSource) audioSource = entity().GetComponent<AudioSource>();
}

void PlayerDamage::PlayImpact() {
    if (ParticleEffect* fx = ImpactFX.get()) fx->Play();
}

void PlayerDamage::HitEnemy(Entity& other) {
    if (GameManager* gm = GameManager::current) gm->PlayCameraShake();
    PlayImpact();
    // An obstacle is tried first and ends the call, so its other components are not searched for
    // DestroyBullet. With Damage 3 it loses 30 per step.
    if (Obstacle* o = other.GetComponent<Obstacle>()) {
        ++cuts_;
        o->TakeDamage(Damage * 10);
        return;
    }
    // An enemy bullet: it shows its destroy effect and goes.
    for (auto& comp : other.components())
        if (!comp->destroyed() && comp->Desc().FindMethod("DestroyBullet")) {
            // Matched by method name, so the weapon needs no knowledge of the bullet types. The
            // loop ends right after the call, which may change the component list being walked,
            // and the step is not counted as a cut.
            comp->CallMethod("DestroyBullet");
            return;
        }
}

// Enter and Stay together are every physics step of the contact, the first one included.
void PlayerDamage::OnCollisionEnter(const Collision& c) { if (c.other) Contact(*c.other); }
void PlayerDamage::OnCollisionStay(const Collision& c) { if (c.other) Contact(*c.other); }
void PlayerDamage::OnTriggerEnter(Collider& other) { Overlap(other.entity()); }
void PlayerDamage::OnTriggerStay(Collider& other) { Overlap(other.entity()); }

// Solid contact with the boss neither shakes the camera nor looks at isCooldown, unlike the
// trigger path.
void PlayerDamage::Contact(Entity& other) {
    static const TagId enemy = TagNames::Intern("Enemy");
    static const TagId boss = TagNames::Intern("Boss");
    if (other.CompareTag(enemy)) {
        HitEnemy(other);
    } else if (other.CompareTag(boss)) {
        BossHealth* b = BossHealthOf(other);
        PlayImpact();
        if (!isPlaySound) StartSequence(ImpactSoundSeq());
        // A boss part with no health on it or above it still gets the effect and sound, but no
        // damage is dealt and no cut is counted.
        if (b) {
            ++cuts_;
            b->BossTakeDamage(static_cast<float>(Damage));
        }
    }
}

void PlayerDamage::Overlap(Entity& other) {
    static const TagId enemy = TagNames::Intern("Enemy");
    static const TagId boss = TagNames::Intern("Boss");
    if (other.CompareTag(enemy)) {
        HitEnemy(other);
        return;
    }
    // The gate covers the boss only; enemies have already been dealt with above.
    if (other.CompareTag(boss) && !isCooldown) {
        if (GameManager* gm = GameManager::current) gm->PlayCameraShake();
        PlayImpact();
        if (!isPlaySound) StartSequence(ImpactSoundSeq());
        if (BossHealth* b = BossHealthOf(other)) {
            ++cuts_;
            b->BossTakeDamage(static_cast<float>(Damage));
        }
    }
}

Sequence PlayerDamage::ImpactSoundSeq() {
    AudioSource* src = audioSource.get();
    // Leaving before the flag is raised means a weapon without a source never blocks itself; the
    // next boss step simply tries again.
    if (!src) co_return;
    // Raised until the wait ends, so the contact steps in between do not restart the clip.
    isPlaySound = true;
    src->SetClip(ImpactSoundClip);
    src->Play();
    co_await Wait(0.5f);
    isPlaySound = false;
}

void PlayerDamage::WriteReport(nlohmann::json& out) const { WeaponStats::Add(out, entity(), cuts_, cuts_, true); }

void PlayerDamage::Describe(Describer<PlayerDamage>& d) {
    d.Field("Damage", &PlayerDamage::Damage);
    d.Field("ImpactFX", &PlayerDamage::ImpactFX);
    d.Field("isCooldown", &PlayerDamage::isCooldown);
    d.Field("ImpactSoundClip", &PlayerDamage::ImpactSoundClip);
    d.Field("isPlaySound", &PlayerDamage::isPlaySound);
    d.Field("audioSource", &PlayerDamage::audioSource);
}

}  // namespace ts

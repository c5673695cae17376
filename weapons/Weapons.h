#pragma once
// The base of everything on a weapon module that hurts by touching: the saw, the toaster's bread
// and the cannon ball. Solid contacts come in through two hooks, one per kind of weapon: a
// contact that stays (the saw grinding, every physics step) and one that begins (a shot landing).
// The only target this base hurts itself is the zombie dog, whose float health it lowers
// directly; everything else is hurt by the damage zones that the weapons show or launch.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"

namespace ts {

class ZombieController;

class Weapons : public Component {
public:
    Ref<Entity> target;       // the last thing hit
    float targetHP = 0;       // the dog's health read before the last hit
    std::string weaponName;   // authored; a label for the level designer
    std::string targetTag;    // the tag of the last thing hit
    float DamageAmount = 0;   // authored: damage per hit on the zombie dog

    // A solid contact that stays: the grinding path.
    void OnCollisionStay(const Collision& c) override { SawDamageMethod(c); }
    // A solid contact that begins: the shot path.
    void OnCollisionEnter(const Collision& c) override { ShootingDamageMethod(c); }

    virtual void SawDamageMethod(const Collision& c) = 0;
    virtual void ShootingDamageMethod(const Collision& c) = 0;

    static void Describe(Describer<Weapons>& d);

protected:
    // The zombie-dog hit through a contact: remembers what was hit; a dog above zero loses
    // DamageAmount, a dog at zero or below is respawned.
    void SawWeapons(const Collision& c);
    void ToasterWeapon(const Collision& c);
    // A blast: every collider of `mask` within `radius` of `center` is taken in turn; dogs lose
    // DamageAmount (or respawn), and every rigid body hit gets an upward impulse of `force`.
    // Returns how many of the colliders caught belong to entities `counted` accepts (none when
    // it is not given); the count is the caller's bookkeeping, the blast itself ignores tags.
    int Cannon(float radius, Vec2 center, LayerMask mask, float force, bool (*counted)(const Entity&) = nullptr);
    void HideObj(Entity* e);

private:
    void DogHit(Entity* e);
    void HitDog(ZombieController& dog);
    std::vector<Collider*> blastScratch_;  // reused by every blast
};

}  // namespace ts

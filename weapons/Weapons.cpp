/*
 * Applies touch and blast damage to the zombie dog and pushes bodies caught in a blast. Contacts
 * go through DogHit, which wants both the Zombie tag and a ZombieController; a blast asks for the
 * controller alone. Both paths end in HitDog and leave the last entity hit in target.
 */
#include "weapons/Weapons.h"

#include "enemies/ZombieController.h"
#include "platform/core/Entity.h"
#include "platform/physics/Physics.h"

namespace ts {

void Weapons::Describe(Describer<Weapons>& d) {
    d.Field("weaponName", &Weapons::weaponName);
    d.Field("DamageAmount", &Weapons::DamageAmount);
}

void Weapons::HitDog(ZombieController& dog) {
    targetHP = dog.currentDogHealth;
    // Health is tested before the damage: with DamageAmount 30, a dog at 20 drops to -10 on this
    // hit and is respawned by the next.
    if (targetHP > 0)
        dog.currentDogHealth -= DamageAmount;
    else
        dog.RespawnDog();
}

void Weapons::DogHit(Entity* e) {
    static const TagId zombie = Tags::Intern("Zombie");
    target = e;
    if (!e) return;
    targetTag = e->tag();  // short tag names fit the string's own buffer: no allocation
    if (!e->CompareTag(zombie)) return;
    if (ZombieController* dog = e->GetComponent<ZombieController>()) HitDog(*dog);
}

void Weapons::SawWeapons(const Collision& c) { DogHit(c.other); }
void Weapons::ToasterWeapon(const Collision& c) { DogHit(c.other); }

int Weapons::Cannon(float radius, Vec2 center, LayerMask mask, float force, bool (*counted)(const Entity&)) {
    int n = 0;
    if (blastScratch_.capacity() < 32) blastScratch_.reserve(32);
    Physics::OverlapCircleAll(center, radius, mask, blastScratch_);
    // The loop runs per collider, so target ends up as the entity of the last one in the list.
    for (Collider* col : blastScratch_) {
        Entity& e = col->entity();
        target = &e;
        if (counted && counted(e)) ++n;
        if (ZombieController* dog = e.GetComponent<ZombieController>()) HitDog(*dog);
        if (RigidBody* body = e.GetComponent<RigidBody>()) body->AddForce(Vec2{0, 1} * force, ForceMode::Impulse);
    }
    return n;
}

void Weapons::HideObj(Entity* e) {
    if (e) e->SetActive(false);
}

}  // namespace ts
